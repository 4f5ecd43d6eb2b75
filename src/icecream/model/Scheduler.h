#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Owner.h"

#include <functional>
#include <vector>

namespace brenlow {

/// The timed steps of a trading day. Deadlines are on the wall clock, divided by `timescale`, so fast forward
/// shortens every wait, while a pause holds back only the firing.
class Scheduler {
public:
    using TimeoutId = std::int64_t;
    static constexpr TimeoutId NULL_TIMEOUT = -1;

    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    /// Calls `action` in the first update after `milliseconds`, if `owner` still lives.
    TimeoutId scheduleTimeout(const Owner& owner, double milliseconds, std::function<void()> action);
    /// False when no such timeout waits. One that the running update has collected fires all the same.
    bool unscheduleTimeout(TimeoutId id);
    void unscheduleAllTimeouts() { _waiting.clear(); }

    /// Collects what is due and fires it, newest first. The frame's time is not consulted.
    void update(double passedTime = 0);

    /// Above 0. A change moves every waiting deadline, counted from its start.
    double timescale = 1;

private:
    struct Timeout {
        TimeoutId id;
        Lifetime lifetime;
        double start;
        double delay;
        std::function<void()> action;
    };

    const Clock& _clock;
    std::vector<Timeout> _waiting;
    TimeoutId _nextId = 0;
};

} // namespace brenlow
