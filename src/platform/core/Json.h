#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace brenlow {

using Json = nlohmann::json;

/// Parses text that nobody vouches for. Malformed or absurdly nested text gives a value that
/// `is_discarded()`.
Json parseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced, never thrown over.
std::string writeJson(const Json& value);

} // namespace brenlow
