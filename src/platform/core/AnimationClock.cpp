/*
 * Keeps one list of things to move on, each entry tied to the lifetime of the owner that added it.
 * `remove` and `purge` clear an entry's lifetime and `cancel` marks its animation; the entry
 * itself stays in the list until the sweep at the end of `advanceTime`. Lookups and counts
 * therefore ask whether an entry is running, not whether it is there.
 */
#include "platform/core/AnimationClock.h"

#include <algorithm>

namespace brenlow {

namespace {

class DelayedCall final : public Animation {
public:
    DelayedCall(double seconds, std::function<void()> action)
        : _remaining(seconds), _action(std::move(action)) {}

    void advanceTime(double seconds) override {
        // Ten steps of 0.1 taken from 1.0 leave about 1e-16, not zero; without the slack the call
        // would come a step late.
        constexpr double kRoundingSlack = 1e-9;
        _remaining -= seconds;
        if (_remaining > kRoundingSlack)
            return;
        // Finished before the action runs, so an action that asks its own handle is told that it
        // no longer runs.
        cancel();
        _action();
    }

private:
    double _remaining;
    std::function<void()> _action;
};

} // namespace

void AnimationHandle::cancel() const {
    if (const auto animation = _animation.lock())
        animation->cancel();
}

bool AnimationHandle::isRunning() const {
    const auto animation = _animation.lock();
    return animation && !animation->isFinished();
}

void AnimationClock::add(const Owner& owner, Animatable& animatable) {
    // An entry removed earlier in the same step does not count, so adding again makes a new one.
    if (!contains(animatable))
        _entries.push_back({owner.lifetime(), &animatable, nullptr});
}

void AnimationClock::remove(const Animatable& animatable) {
    for (Entry& entry : _entries)
        if (entry.animatable == &animatable)
            entry.lifetime = {};
}

bool AnimationClock::contains(const Animatable& animatable) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.animatable == &animatable && entry.isRunning();
    });
}

AnimationHandle AnimationClock::play(const Owner& owner, std::shared_ptr<Animation> animation) {
    // The handle and the plain pointer are taken before the move below empties `animation`.
    AnimationHandle handle(animation);
    Animatable* animatable = animation.get();
    _entries.push_back({owner.lifetime(), animatable, std::move(animation)});
    return handle;
}

AnimationHandle AnimationClock::delayCall(const Owner& owner, double seconds, std::function<void()> action) {
    return play(owner, std::make_shared<DelayedCall>(seconds, std::move(action)));
}

void AnimationClock::advanceTime(double seconds) {
    // By index, and entries are only marked meanwhile: a step may add to the list.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        // Asked at each entry's turn, so whatever an earlier entry's step removed or cancelled is
        // skipped in this same pass.
        if (!_entries[i].isRunning())
            continue;
        Animatable* animatable = _entries[i].animatable;
        _entries[i].lifetime.run([&] { animatable->advanceTime(seconds); });
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.isRunning(); });
}

void AnimationClock::purge() {
    for (Entry& entry : _entries)
        entry.lifetime = {};
}

std::size_t AnimationClock::size() const {
    return std::count_if(_entries.begin(), _entries.end(),
                         [](const Entry& entry) { return entry.isRunning(); });
}

} // namespace brenlow
