#include "platform/sdl/DesktopHost.h"
#include "harness/DriverCall.h"

#include <gmock/gmock.h>

#include <csignal>

namespace brenlow {
namespace {

/// The ways in which a program on this machine is ended: its window closed (which the host's `requestClose`
/// stands for here), or a signal of the system.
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
    std::optional<bool> couldWait;
    runtime().signalClose.add(owner, [&](Closing& closing) {
        ++closings;
        couldWait = closing.canWait;
    });
    runtime().timers().setTimeout(owner, 1, [&host, wayOut = GetParam()] {
        if (wayOut == kWindowClosed)
            return host.requestClose();
        std::raise(wayOut);
    });
    runtime().timers().setTimeout(owner, kPatienceMilliseconds, [&] {
        isTimedOut = true;
        host.quit();
    });
    EXPECT_TRUE(host.run());
    EXPECT_FALSE(isTimedOut);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(couldWait, GetParam() == kWindowClosed);
}

INSTANTIATE_TEST_SUITE_P(WindowAndSignals, Ending, testing::Values(0, SIGINT, SIGTERM, SIGHUP));

/// The app's answers to a close: hold the window open to ask, go when the player says so, or say that what
/// had to be kept is lost, which the program's status then tells.
class Answering : public testing::Test {
protected:
    Answering() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    /// Runs a host whose app answers every close with `answer`, ended as `end` ends it; false when it
    /// reported the run as failed.
    static bool run(const std::function<void(Closing&)>& answer,
                    const std::function<void(DesktopHost&)>& end) {
        [[maybe_unused]] const DriverCall call{};
        DesktopHost host(
            {.applicationId = "icecream-test", .window = {.width = 240, .height = 160, .isOffscreen = true}});
        const Owner owner;
        runtime().signalClose.add(owner, answer);
        runtime().timers().setTimeout(owner, 1, [&host, &end] { end(host); });
        runtime().timers().setTimeout(owner, kPatienceMilliseconds, [&host] {
            ADD_FAILURE() << "The host did not end.";
            host.quit();
        });
        return host.run();
    }
    static constexpr double kPatienceMilliseconds = 3000;
};

TEST_F(Answering, AHeldCloseRunsOnUntilTheAppQuits) {
    std::vector<bool> asked;
    bool ranOn = false;
    const Owner later;
    const bool isKept = run(
        [&asked](Closing& closing) {
            asked.push_back(closing.canWait);
            closing.isHeld = true;
        },
        [&](DesktopHost& host) {
            host.requestClose();
            runtime().timers().setTimeout(later, 50, [&ranOn] {
                ranOn = true;
                runtime().signalQuit.dispatch();
            });
        });
    EXPECT_TRUE(isKept);
    EXPECT_TRUE(ranOn);
    EXPECT_THAT(asked, testing::ElementsAre(true));
}

TEST_F(Answering, ASaveLostAsTheSystemEndsTheProgramFailsTheRun) {
    std::signal(SIGTERM, SIG_DFL);
    EXPECT_FALSE(run([](Closing& closing) { closing.isLost = !closing.canWait; },
                     [](DesktopHost&) { std::raise(SIGTERM); }));
}

} // namespace
} // namespace brenlow
