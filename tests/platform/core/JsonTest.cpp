#include "platform/core/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brenlow {
namespace {

TEST(Json, RefusesDeepNestingAndIsNotFooledByBracketsInTexts) {
    const std::string open(100, '['), close(100, ']');
    EXPECT_FALSE(parseJson(R"(["\")" + open + R"("])").is_discarded());
    EXPECT_TRUE(parseJson(R"(["\\", ")" + close + R"(", )" + open + close + "]").is_discarded());
}

} // namespace
} // namespace brenlow
