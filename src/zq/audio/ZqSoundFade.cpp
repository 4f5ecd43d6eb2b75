/*
 * Moves a scale from one value to another by the clock, telling its owner of each move. A fade
 * runs from start through resume, whose timer calls step, to finish. Pausing drops just the timer,
 * while cancel also forgets the steps and the end callback, which then never runs.
 */
#include "zq/audio/ZqSoundFade.h"

#include "platform/core/Runtime.h"

#include <cmath>

namespace brenlow {

namespace {

constexpr double kStepsPerSecond = 100;
constexpr double kStepMilliseconds = 1000 / kStepsPerSecond;

} // namespace

void ZqSoundFade::start(double from, double to, double seconds, std::function<void()> onEnd) {
    cancel();
    _scale = _from = from;
    _to = to;
    _onEnd = std::move(onEnd);
    // Part steps are dropped: 0.255 s gives 25 steps, and 0.009 s gives none, so the fade finishes
    // inside this call.
    _steps = std::floor(seconds * kStepsPerSecond);
    _stepsDone = 0;
    if (_steps > 0)
        resume();
    else
        finish();
}

void ZqSoundFade::pause() {
    runtime().timers().cancel(std::exchange(_timer, kNoTimer));
}

void ZqSoundFade::resume() {
    if (_steps <= 0 || _timer != kNoTimer)
        return;
    // Backdated by the steps done: resumed at 5000 ms after 30 steps, the fade counts from 4700
    // ms.
    _startedAt = runtime().clock().now() - _stepsDone * kStepMilliseconds;
    _timer = runtime().timers().setInterval(_owner, kStepMilliseconds, Timers::kForever, [this] { step(); });
}

void ZqSoundFade::cancel() {
    pause();
    _steps = 0;
    _onEnd = nullptr;
}

void ZqSoundFade::step() {
    // Steps are read off the clock rather than counted, so a slow frame does not stretch the fade.
    _stepsDone = std::round((runtime().clock().now() - _startedAt) / kStepMilliseconds);
    if (_stepsDone >= _steps) {
        finish();
        return;
    }
    _scale = std::lerp(_from, _to, _stepsDone / _steps);
    _onStep();
}

void ZqSoundFade::finish() {
    // Moved out before cancel clears it, and run last, since it may start another fade or destroy
    // the owner.
    const auto onEnd = std::move(_onEnd);
    cancel();
    _scale = _to;
    _onStep();
    if (onEnd)
        onEnd();
}

} // namespace brenlow
