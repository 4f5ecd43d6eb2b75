#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brenlow {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Makes any text safe as one piece of an address: all but letters, digits and "-._~" become %XX.
std::string percentEncode(std::string_view text);
/// "name=value&name=value", for the body of a POST or the query of an address.
std::string encodeForm(const FormFields& fields);

std::string encodeBase64(std::string_view bytes);
std::optional<std::string> decodeBase64(std::string_view text);

/// Lower case.
std::string encodeHex(std::string_view bytes);
std::optional<std::string> decodeHex(std::string_view text);

} // namespace brenlow
