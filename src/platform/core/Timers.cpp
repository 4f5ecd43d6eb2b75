/*
 * Keeps timers in an unsorted list that callbacks may change while it is served. For that reason
 * `serve()` first notes the ids that are due, then looks each one up again before running it.
 * Timers whose owner has gone stay listed until the next `serve()`, so the queries skip them.
 */
#include "platform/core/Timers.h"

#include <algorithm>

namespace brenlow {

TimerId Timers::setTimeout(const Owner& owner, double milliseconds, std::function<void()> action) {
    return setInterval(owner, milliseconds, 1, std::move(action));
}

TimerId Timers::setInterval(const Owner& owner, double milliseconds, int repeatCount,
                            std::function<void()> action) {
    // Ids count up from 1, which leaves 0 for `kNoTimer`. A repeat count of 0 equals `kForever`.
    _timers.push_back({++_lastId, owner.lifetime(), _clock.now() + milliseconds, milliseconds, repeatCount,
                       std::move(action)});
    return _lastId;
}

void Timers::cancel(TimerId id) {
    std::erase_if(_timers, [id](const Timer& timer) { return timer.id == id; });
}

void Timers::serve() {
    std::erase_if(_timers, [](const Timer& timer) { return !timer.lifetime.isAlive(); });

    const double now = _clock.now();
    std::vector<std::pair<double, TimerId>> due;
    for (const Timer& timer : _timers)
        if (timer.deadline <= now)
            due.emplace_back(timer.deadline, timer.id);
    // Equal deadlines fall back to the id, so those timers fire in the order they were started.
    std::sort(due.begin(), due.end());

    for (const auto& entry : due) {
        const auto found = std::find_if(_timers.begin(), _timers.end(),
                                        [&](const Timer& timer) { return timer.id == entry.second; });
        // A callback earlier in this round may have cancelled it.
        if (found == _timers.end())
            continue;
        // The copy keeps the action alive while it runs, even if it cancels its own timer or adds
        // others that make the list reallocate.
        const Timer timer = *found;
        // A count of 3 drops to 2, 1 and 0, and the timer is removed before its last call.
        // `kForever` is never decremented.
        if (found->remaining != kForever && --found->remaining == 0) {
            _timers.erase(found);
        } else {
            // After a stall a repeating timer skips the ticks it missed rather than firing in a burst.
            const double next = timer.deadline + timer.interval;
            // With deadline 100 and interval 50, serving at 120 sets 150 and keeps the rhythm;
            // serving at 260 sets 310.
            found->deadline = next > now ? next : now + timer.interval;
        }
        timer.lifetime.run(timer.action);
    }
}

// Empty when no timer with a living owner is left.
std::optional<double> Timers::nextDeadline() const {
    std::optional<double> earliest;
    for (const Timer& timer : _timers)
        if (timer.lifetime.isAlive() && (!earliest || timer.deadline < *earliest))
            earliest = timer.deadline;
    return earliest;
}

std::size_t Timers::size() const {
    return std::count_if(_timers.begin(), _timers.end(),
                         [](const Timer& timer) { return timer.lifetime.isAlive(); });
}

} // namespace brenlow
