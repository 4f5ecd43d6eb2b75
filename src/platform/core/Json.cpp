#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

/// Copying and writing a value recurse, so depth is what could overflow the stack.
constexpr int kMaxDepth = 32;

/// Counted ahead of the parser, which with a callback takes quadratic time over a long list of objects.
bool isTooDeep(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char letter = text[i];
        if (letter == '"')
            isInString = !isInString;
        else if (isInString)
            i += letter == '\\' ? 1 : 0;
        else if (letter == '[' || letter == '{')
            ++depth;
        else if (letter == ']' || letter == '}')
            --depth;
    }
    return depth > kMaxDepth;
}

} // namespace

Json parseJson(std::string_view text) {
    if (isTooDeep(text))
        return Json::value_t::discarded;
    return Json::parse(text, nullptr, false);
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace brenlow
