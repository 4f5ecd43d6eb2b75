/*
 * Compares the results of the text helpers with fixed answers, mostly for awkward input.
 */
#include "zq/text/ZqStringUtils.h"

#include <gmock/gmock.h>

#include <cmath>

namespace brenlow::ZqStringUtils {
namespace {

TEST(ZqStringUtils, CutsMoneyWithoutRounding) {
    // Digits are cut, so 2.999 gives 2.99. A tiny value must not show its exponent, and NaN counts
    // as zero.
    const std::pair<double, const char*> cases[] = {{5, "5.00"},       {2.999, "2.99"},   {0.3, "0.30"},
                                                    {-0.001, "-0.00"}, {4.4e-16, "0.00"}, {NAN, "0.00"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(roundNumber(value, 2), text);
    EXPECT_EQ(roundNumber(-5.9, 0), "-5");
}

TEST(ZqStringUtils, EditsByWordsAndWholeCharacters) {
    EXPECT_EQ(capitalize("  new york", true), "New York");
    EXPECT_EQ(properCase("SO i SAID"), "So I said");
    EXPECT_EQ(truncate("one two three four", 12), "one two...");
    // The accented letter takes two bytes in UTF-8, so reversing byte by byte would break it.
    EXPECT_EQ(reverse("caffè"), "èffac");
    EXPECT_EQ(remove("a.B.b", ".b", false), "a");
    EXPECT_EQ(stripTags("<b>1</b> < 2"), "1 < 2");
    EXPECT_EQ(editDistance("kitten", "sitting"), 3);
    // The cut falls after a full stop, and the space goes to the next block.
    EXPECT_THAT(block("Ab. Cd. Ef.", 8), testing::ElementsAre("Ab. Cd.", " Ef."));
    EXPECT_TRUE(isNumeric("-.5e3"));
    EXPECT_FALSE(isNumeric("5."));
}

} // namespace
} // namespace brenlow::ZqStringUtils
