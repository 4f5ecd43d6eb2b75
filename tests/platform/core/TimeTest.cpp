#include "harness/TestRuntime.h"

#include <gmock/gmock.h>

namespace brenlow {
namespace {

using testing::ElementsAre;

TEST(Timers, FireAtTheirOwnMomentsBetweenFrames) {
    TestRuntime run;
    std::vector<double> moments;
    const auto note = [&] { moments.push_back(run.clock.now()); };
    runtime().timers().setTimeout(run, 1, note);
    runtime().timers().setInterval(run, 10, 3, note);
    runtime().timers().cancel(runtime().timers().setTimeout(run, 5, note));
    runtime().timers().setTimeout(Owner(), 5, note);
    run.advance(100);
    EXPECT_THAT(moments, ElementsAre(1, 10, 20, 30));
    EXPECT_EQ(runtime().timers().size(), 0);
}

TEST(Timers, AfterAStallFireOnceEachAndHeedACancellationOnTheWay) {
    TestRuntime run;
    Timers& timers = runtime().timers();
    std::string fired;
    const TimerId doomed = timers.setTimeout(run, 30, [&] { fired += "doomed "; });
    timers.setInterval(run, 20, Timers::kForever, [&] { fired += "tick "; });
    timers.setTimeout(run, 10, [&] {
        fired += "first ";
        timers.cancel(doomed);
    });
    run.clock.advance(1000);
    timers.serve();
    timers.serve();
    EXPECT_EQ(fired, "first tick ");
}

TEST(AnimationClock, MayBeChangedFromInsideAStep) {
    AnimationClock clock;
    Owner owner;
    std::string fired;
    AnimationHandle cancelled;
    clock.delayCall(owner, 1, [&] {
        fired += "first ";
        cancelled.cancel();
        // Enough of them to move the clock's list.
        for (int i = 0; i < 100; ++i)
            clock.delayCall(owner, 0, [&] {
                fired += "later ";
                clock.purge();
            });
    });
    cancelled = clock.delayCall(owner, 1, [&] { fired += "cancelled "; });
    clock.advanceTime(0.9);
    EXPECT_EQ(fired, "");
    clock.advanceTime(0.1);
    EXPECT_EQ(fired, "first ");
    clock.advanceTime(0);
    EXPECT_EQ(fired, "first later ");
    EXPECT_EQ(clock.size(), 0);
}

} // namespace
} // namespace brenlow
