/*
 * Steps a coin by hand on its own clock and checks its motion, fading and removal.
 */
#include "icecream/street/effects/CoinParticle.h"

#include "harness/TestRuntime.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace brenlow {

namespace {

class Coin : public testing::Test {
protected:
    TestRuntime run;
    AnimationClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(Point{480, 320});
};

} // namespace

TEST_F(Coin, IsSlowedThenPulledThenDampedOnceATick) {
    const auto coin = stage->add<CoinParticle>(Texture(), clock);
    coin->linearVelocity = {300, -400};
    coin->maxSpeed = 100;
    coin->gravity = {0, 30};
    coin->linearDamping = {0.5, 1};
    // The speed of 500 is cut to 100, giving (60, -80); gravity makes it (60, -50) and damping
    // (30, -50), and two seconds of that give (60, -100). Only the move is scaled by time.
    clock.advanceTime(2);
    EXPECT_EQ(coin->position(), (Point{60, -100}));
    EXPECT_EQ(coin->alpha(), 1);
}

TEST_F(Coin, FadesInItsLastQuarterAndNeverStartsAgain) {
    const auto coin = stage->add<CoinParticle>(Texture(), clock, 1);
    for (int tick = 0; tick < 7; ++tick)
        clock.advanceTime(0.125);
    EXPECT_EQ(coin->alpha(), 1);
    // The eighth tick reaches the lifetime of 1 exactly, since eighths add up without rounding.
    clock.advanceTime(0.125);
    EXPECT_EQ(coin->alpha(), 0.5);
    EXPECT_EQ(coin->parent(), nullptr);

    stage->addChild(coin);
    EXPECT_FALSE(clock.contains(*coin));
}

} // namespace brenlow
