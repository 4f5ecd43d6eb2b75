#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

namespace brenlow {

Json parseJson(std::string_view text) {
    // Copying and writing a value recurse, so depth is what could overflow the stack.
    constexpr int kMaxDepth = 32;
    bool isTooDeep = false;
    const auto watchDepth = [&isTooDeep](int depth, Json::parse_event_t, const Json&) {
        isTooDeep = isTooDeep || depth > kMaxDepth;
        return !isTooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    if (isTooDeep)
        return Json::value_t::discarded;
    return value;
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace brenlow
