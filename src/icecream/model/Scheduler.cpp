/*
 * Keeps waiting actions in one list and, on update, takes out and fires those whose deadline has
 * passed.
 */
#include "icecream/model/Scheduler.h"

#include <algorithm>

namespace brenlow {

Scheduler::TimeoutId Scheduler::scheduleTimeout(const Owner& owner, double milliseconds,
                                                std::function<void()> action) {
    _waiting.push_back({_nextId, owner.lifetime(), _clock.now(), milliseconds, std::move(action)});
    return _nextId++;
}

bool Scheduler::unscheduleTimeout(TimeoutId id) {
    return std::erase_if(_waiting, [id](const Timeout& timeout) { return timeout.id == id; }) > 0;
}

void Scheduler::update(double) {
    const double now = _clock.now();
    const auto isDue = [&](const Timeout& timeout) {
        // A delay of 3000 at a timescale of 2 is due 1500 after its start.
        return now >= timeout.start + timeout.delay / timescale;
    };

    std::vector<Timeout> collected;
    std::copy_if(_waiting.rbegin(), _waiting.rend(), std::back_inserter(collected), isDue);
    if (collected.empty())
        return;
    // The due timeouts leave before the first action runs, because an action may schedule or
    // unschedule and so change `_waiting`; the loop walks `collected` instead.
    std::erase_if(_waiting, isDue);
    for (const Timeout& timeout : collected)
        timeout.lifetime.run(timeout.action);
}

} // namespace brenlow
