#include "platform/display/TextField.h"
#include "support/StageTest.h"

namespace brenlow {
namespace {

using TextFieldTest = StageTest;

TEST_F(TextFieldTest, LaysOutInItsBox) {
    registerFont();
    const struct {
        const char* text;
        TextFormat format;
        Rect lines;
        bool overflows = false;
    } kCases[] = {
        {"a€", {.hAlign = HAlign::Right, .vAlign = VAlign::Bottom}, {30, 15, 20, 10}},
        {"AV", {.hAlign = HAlign::Center, .vAlign = VAlign::Center}, {17, 7.5, 16, 10}},
        {"aaa bbb", {.hAlign = HAlign::Left}, {0, 0, 30, 20}},
        {"aa bb", {}, {0, 0, 50, 10}},
        {"aaaaaaa", {}, {0, 0, 50, 20}},
        {"a\r\n\nb", {}, {20, 0, 10, 30}, true},
        {"\xFF\xE2\x82", {}, {15, 0, 20, 10}},
        {"aaaaaaaaaa", {.fit = TextFit::Shrink}, {0, 0, 50, 10}},
        {"aaaaaaaaaa", {.fit = TextFit::Ellipsis}, {0, 0, 50, 10}},
        {"aaaaaaa", {.fit = TextFit::Overflow}, {-10, 0, 70, 10}},
    };
    for (auto [text, format, lines, overflows] : kCases) {
        format.font = "test";
        format.size = 10;
        const TextField field(50, 25, text, format);
        EXPECT_EQ(field.textBounds(), lines) << text;
        EXPECT_EQ(field.overflows(), overflows) << text;
    }
}

} // namespace
} // namespace brenlow
