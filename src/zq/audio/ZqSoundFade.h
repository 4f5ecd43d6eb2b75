#pragma once

#include "platform/core/Timers.h"

#include <functional>

namespace brenlow {

/// The factor by which fades scale a sound's volume. It moves in a hundred steps a second of real time.
class ZqSoundFade {
public:
    /// `onStep` runs whenever the scale has moved; `owner` is kept alive meanwhile.
    ZqSoundFade(const Owner& owner, std::function<void()> onStep)
        : _owner(owner), _onStep(std::move(onStep)) {}

    double scale() const { return _scale; }
    bool isRunningTo(double target) const { return _steps > 0 && _to == target; }

    /// Replaces the running fade. One shorter than a step ends at once.
    void start(double from, double to, double seconds, std::function<void()> onEnd);
    void pause();
    void resume();
    void cancel();

private:
    void step();
    void finish();

    const Owner& _owner;
    std::function<void()> _onStep;
    std::function<void()> _onEnd;
    double _scale = 1;
    double _from = 1;
    double _to = 1;
    double _steps = 0;
    double _stepsDone = 0;
    /// When the fade would have begun had it never paused.
    double _startedAt = 0;
    TimerId _timer = kNoTimer;
};

} // namespace brenlow
