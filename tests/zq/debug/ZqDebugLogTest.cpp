/*
 * Logs to the debug window before and after it has a stage, and checks what it shows, stores and
 * flashes. Settings are stored by init, not by the first line logged.
 */
#include "zq/debug/ZqDebugLog.h"
#include "support/StageTest.h"

namespace brenlow {
namespace {

using DebugLog = StageTest;

TEST_F(DebugLog, ShowsEarlierLinesAsPlainTextOnceItIsOnTheStageAndClears) {
    stage.fit({480, 320}, {0, 0, 200, 100});
    ZqDebugLog& window = ZqDebugLog::inst();
    window.warn("<b>a</b>");
    EXPECT_EQ(runtime().store("zq-min-debug").get("settings"), nullptr);

    registerFont();
    window.init(&stage);
    EXPECT_NE(runtime().store("zq-min-debug").get("settings"), nullptr);
    EXPECT_EQ(window.lines().front().text, "WARNING: <b>a</b>");

    // The quad covers the whole stage, so the tap clears the log only if the event has brought the
    // window above it.
    stage.add<Quad>(480, 320, 0);
    window.container().dispatchEvent(ZqLogEvent("to the front"));
    tapAt({430, 300});
    ASSERT_EQ(window.lines().size(), 1);
    EXPECT_EQ(window.lines().front().text, "Cleared!");
}

TEST_F(DebugLog, FlashesForAWhileWhenItIsMinimised) {
    ZqDebugLog& window = ZqDebugLog::inst();
    window.hide();
    window.error("a");
    EXPECT_EQ(window.light().color(), ZqDebugLog::COLOUR_ERROR);
    advance(1400);
    EXPECT_TRUE(window.light().isFlashing());
    advance(200);
    EXPECT_FALSE(window.light().isFlashing());
}

} // namespace
} // namespace brenlow
