#pragma once

#include "platform/core/Owner.h"

#include <functional>
#include <vector>

namespace brenlow {

/// Something that an animation clock moves on.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// An animation that the clock owns until it has finished: a tween or a delayed call.
class Animation : public Animatable {
public:
    void cancel() { _isFinished = true; }
    bool isFinished() const { return _isFinished; }

private:
    bool _isFinished = false;
};

/// Refers to a running animation without keeping it alive.
class AnimationHandle {
public:
    AnimationHandle() = default;
    explicit AnimationHandle(std::weak_ptr<Animation> animation) : _animation(std::move(animation)) {}

    /// Does nothing when the animation has ended, or there is none.
    void cancel() const;
    bool isRunning() const;

private:
    std::weak_ptr<Animation> _animation;
};

/// Advances clips, tweens and delayed calls by whatever time it is given, so it can be paused or sped up.
/// Things may be added and removed at any time; what is added during a step starts with the next.
class AnimationClock {
public:
    /// Advances `animatable`, which `owner` must keep alive, until it is removed. Adding it twice keeps one.
    void add(const Owner& owner, Animatable& animatable);
    void remove(const Animatable& animatable);
    bool contains(const Animatable& animatable) const;

    AnimationHandle play(const Owner& owner, std::shared_ptr<Animation> animation);
    AnimationHandle delayCall(const Owner& owner, double seconds, std::function<void()> action);

    void advanceTime(double seconds);
    /// Removes everything, whoever added it.
    void purge();
    std::size_t size() const;

private:
    struct Entry {
        Lifetime lifetime;
        Animatable* animatable;
        std::shared_ptr<Animation> owned;

        bool isRunning() const { return lifetime.isAlive() && !(owned && owned->isFinished()); }
    };

    std::vector<Entry> _entries;
};

} // namespace brenlow
