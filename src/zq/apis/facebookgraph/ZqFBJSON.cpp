/*
 * Reads loosely typed members through one chain: number builds on text, and text on member and
 * isTrue, so a missing or odd value ends as an empty optional.
 */
#include "zq/apis/facebookgraph/ZqFBJSON.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace brenlow {

Json ZqFBJSON::decode(std::string_view text) {
    return parseJson(text);
}

const Json& ZqFBJSON::none() {
    // Static, so that the references handed out by member stay valid.
    static const Json null;
    return null;
}

const Json& ZqFBJSON::member(const Json& record, std::string_view key) {
    const auto found = record.find(key);
    return found == record.end() ? none() : *found;
}

bool ZqFBJSON::isTrue(const Json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    if (value.is_string())
        return !value.get_ref<const std::string&>().empty();
    return value.is_structured();
}

std::string ZqFBJSON::textForm(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    return value.is_number_float() ? numberText(value.get<double>()) : encode(value);
}

// A member that is true passes as the text "true"; lists and objects do not pass.
std::optional<std::string> ZqFBJSON::text(const Json& record, std::string_view key) {
    const Json& value = member(record, key);
    if (!isTrue(value) || value.is_structured())
        return std::nullopt;
    return textForm(value);
}

// The whole text must be a number: "12" gives 12, "12px" nothing. The number 0 is not true and so
// gives nothing, while the text "0" gives 0. The finite check is needed because from_chars also
// accepts "inf" and "nan".
std::optional<double> ZqFBJSON::number(const Json& record, std::string_view key) {
    const std::string digits = text(record, key).value_or("");
    const char* end = digits.data() + digits.size();
    double value = 0;
    const auto read = std::from_chars(digits.data(), end, value);
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace brenlow
