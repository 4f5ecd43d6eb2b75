#pragma once

#include <string_view>

namespace brenlow {

class Model;

/// The files of data/, compiled in.
namespace embedded {
std::string_view positionsCSV();
std::string_view settingCSV();
std::string_view copyXML_EN();
std::string_view copyXML_IT();
} // namespace embedded

/// Fills `G::model` and `G::pos` from the built-in texts and makes English the copy in use. No game is
/// started. When the run ends, every slot of `G` is emptied.
Model& loadBuiltInData();

} // namespace brenlow
