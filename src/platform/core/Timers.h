#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Owner.h"

#include <functional>
#include <optional>
#include <vector>

namespace brenlow {

using TimerId = std::uint64_t;
inline constexpr TimerId kNoTimer = 0;

/// One-shot and repeating timers on real time, served between frames.
class Timers {
public:
    static constexpr int kForever = 0;

    explicit Timers(const Clock& clock) : _clock(clock) {}

    TimerId setTimeout(const Owner& owner, double milliseconds, std::function<void()> action);
    /// Calls `action` every `milliseconds`, `repeatCount` times.
    TimerId setInterval(const Owner& owner, double milliseconds, int repeatCount,
                        std::function<void()> action);
    /// Does nothing for a timer that has ended, or for `kNoTimer`.
    void cancel(TimerId id);

    /// Fires what is due, earliest first. Timers started meanwhile wait for the next call.
    void serve();
    std::optional<double> nextDeadline() const;
    std::size_t size() const;

private:
    struct Timer {
        TimerId id;
        Lifetime lifetime;
        double deadline;
        double interval;
        int remaining;
        std::function<void()> action;
    };

    const Clock& _clock;
    std::vector<Timer> _timers;
    TimerId _lastId = kNoTimer;
};

} // namespace brenlow
