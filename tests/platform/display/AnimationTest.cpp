#include "platform/display/MovieClip.h"
#include "platform/display/ParticleEmitter.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "support/StageTest.h"

namespace brenlow {
namespace {

class Animations : public StageTest {
protected:
    static void pass(double seconds) { runtime().realTime().advanceTime(seconds); }

    const std::shared_ptr<Quad> box = stage.add<Quad>(10, 10, 0);
    int completions = 0;
    const std::function<void()> count = [this] { ++completions; };
};

TEST_F(Animations, FollowTheirCurves) {
    const std::pair<Ease, double> kHalfway[] = {{ease::quadOut, 75},        {ease::cubicOut, 87.5},
                                                {ease::strongOut, 96.875},  {ease::sineOut, 70.711},
                                                {ease::backOut(), 108.770}, {ease::backOut(2.4), 117.5}};
    for (const auto& [curve, expected] : kHalfway) {
        tweenFromTo(*box, {.x = 0}, {.x = 100}, {.duration = 2, .ease = curve});
        pass(1);
        EXPECT_NEAR(box->x(), expected, 0.001);
        pass(1);
        EXPECT_EQ(box->x(), 100);
    }
}

TEST_F(Animations, AnEntryHoldsItsStartThroughTheDelayAndKeepsAMirroring) {
    box->setScaleX(-1);
    playTimeline(*this,
                 {{.target = box, .from = TweenValues{.scale = 0}, .options = {.duration = 1, .delay = 1}}},
                 count);
    pass(0.9);
    EXPECT_EQ(box->width(), 0);
    pass(1);
    EXPECT_EQ(completions, 0);
    pass(0.1);
    EXPECT_EQ(box->scaleX(), -1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animations, ANewTweenTakesOverOnlyItsOwnProperties) {
    tweenTo(*box, {.alpha = 1}, {.duration = 1, .delay = 2, .onComplete = count});
    tweenTo(*box, {.x = 50, .y = 50}, {.duration = 3, .delay = 0.5});
    tweenTo(*box, {.y = 7, .alpha = 0}, {.duration = 1});
    pass(5);
    EXPECT_EQ(box->position(), (Point{50, 7}));
    EXPECT_EQ(box->alpha(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(Animations, ATweenEndsWithItsTarget) {
    tweenTo(*box, {.x = 50}, {.duration = 1, .onComplete = count});
    box->dispose();
    pass(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(runtime().realTime().size(), 0);
}

TEST_F(Animations, AClipCompletesEveryRoundOrHoldsItsLastFrame) {
    MovieClip clip({plain(1, 1), plain(2, 2), plain(3, 3)}, 10);
    clip.addEventListener(Event::COMPLETE, *this, count);
    clip.advanceTime(0.4);
    EXPECT_EQ(clip.width(), 2);
    clip.setLoop(false);
    clip.advanceTime(5);
    clip.advanceTime(5);
    EXPECT_EQ(clip.width(), 3);
    EXPECT_EQ(completions, 2);
}

TEST_F(Animations, AnEmitterKeepsItsNumberWhateverTheStep) {
    ParticleEmitter emitter({.particles = 50, .lifespan = 1}, plain(1, 1));
    emitter.start();
    for (const double step : {0.033, 0.53, 60.0}) {
        for (int i = 0; i < 40; ++i)
            emitter.advanceTime(step);
        EXPECT_NEAR(emitter.numParticles(), 50, 1);
    }
    emitter.stop();
    emitter.advanceTime(1);
    EXPECT_EQ(emitter.numParticles(), 0);
}

} // namespace
} // namespace brenlow
