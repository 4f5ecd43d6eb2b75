#include "platform/sdl/DesktopHost.h"
#include "harness/DriverCall.h"

#include <gmock/gmock.h>

#include <csignal>

namespace brenlow {
namespace {

/// The ways in which a program on this machine is ended: its window closed (which the host's `quit` stands
/// for here), or a signal of the system.
class Ending : public testing::TestWithParam<int> {
protected:
    static constexpr int kWindowClosed = 0;
    static constexpr double kPatienceMilliseconds = 3000;
};

TEST_P(Ending, ClosesTheAppAsItsWindowDoesAndLetsTheRuntimeSeeItFirst) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Whoever started the tests may have had them ignored, which the host would respect.
    if (GetParam() != kWindowClosed)
        std::signal(GetParam(), SIG_DFL);
    [[maybe_unused]] const DriverCall call{};
    DesktopHost host(
        {.applicationId = "icecream-test", .window = {.width = 240, .height = 160, .isOffscreen = true}});
    const Owner owner;
    int closings = 0;
    bool isTimedOut = false;
    runtime().signalClose.add(owner, [&closings] { ++closings; });
    runtime().timers().setTimeout(owner, 1, [&host, wayOut = GetParam()] {
        if (wayOut == kWindowClosed)
            return host.quit();
        std::raise(wayOut);
    });
    runtime().timers().setTimeout(owner, kPatienceMilliseconds, [&] {
        isTimedOut = true;
        host.quit();
    });
    host.run();
    EXPECT_FALSE(isTimedOut);
    EXPECT_EQ(closings, 1);
}

INSTANTIATE_TEST_SUITE_P(WindowAndSignals, Ending, testing::Values(0, SIGINT, SIGTERM, SIGHUP));

} // namespace
} // namespace brenlow
