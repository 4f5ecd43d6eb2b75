/*
 * Keeps the animation clock and the scheduler in one singleton, with speed and pause as statics
 * beside it.
 */
#include "icecream/model/GameClocks.h"

#include "platform/core/Singleton.h"

namespace brenlow {

namespace {

void resumeNormalSpeed() {
    GameClocks::timeScale = 1;
    GameClocks::isPaused = false;
}

struct Clocks : Singleton<Clocks> {
    Clocks() = default;
    // The statics outlive this object, so without this a run that ended paused or fast would pass
    // that on.
    ~Clocks() { resumeNormalSpeed(); }

    AnimationClock animation;
    Scheduler scheduler{runtime().clock()};
};

} // namespace

AnimationClock& GameClocks::animationClock() {
    return Clocks::inst().animation;
}

Scheduler& GameClocks::scheduler() {
    return Clocks::inst().scheduler;
}

void GameClocks::reset() {
    animationClock().purge();
    scheduler().unscheduleAllTimeouts();
    scheduler().timescale = 1;
    resumeNormalSpeed();
}

} // namespace brenlow
