#pragma once

#include "rough/Dice.h"

#include <string>

namespace brenlow {

/// A JSON text with a few faults. Most keep it well formed, so that they get past the parser to the reader:
/// a value at its limits or of another type, a member lost, a list cut or stretched, one part in the place of
/// another. JSON that travels inside a text is damaged in the same way.
std::string damageJson(std::string_view text, Dice& dice);

} // namespace brenlow
