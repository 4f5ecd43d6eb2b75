#pragma once

#include "platform/core/AnimationClock.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Easing.h"

namespace brenlow {

/// The properties that a tween changes. `scale` stands for both axes and keeps a mirroring.
struct TweenValues {
    std::optional<double> x, y, scale, scaleX, scaleY, rotation, alpha;
};

/// Times are seconds of the tween's clock.
struct TweenOptions {
    double duration = 0;
    double delay = 0;
    Ease ease = ease::quadOut;
    /// Null for real time.
    AnimationClock* clock = nullptr;
    /// Called when the delay is over.
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

// A tween belongs to its target and ends with it. When it starts, it takes its properties over from the
// target's older tweens; one that is left with none ends there, without completing.

/// Moves from the values that the target has when the delay is over.
AnimationHandle tweenTo(DisplayObject& target, const TweenValues& to, TweenOptions options);
/// Sets the values at once, holds them through the delay, and moves back to what the target has now.
AnimationHandle tweenFrom(DisplayObject& target, const TweenValues& from, TweenOptions options);
AnimationHandle tweenFromTo(DisplayObject& target, const TweenValues& from, const TweenValues& to,
                            TweenOptions options);
/// Leaves the target as it is now.
void killTweensOf(DisplayObject& target);

/// One tween of a timeline. With only `from` it is a `tweenFrom`, with only `to` a `tweenTo`.
struct TimelineStep {
    std::shared_ptr<DisplayObject> target;
    std::optional<TweenValues> from;
    std::optional<TweenValues> to;
    TweenOptions options;
};

/// Starts the steps together on real time and calls `onComplete` when the longest would have ended, whatever
/// became of them. Cancelling the handle drops that call only.
AnimationHandle playTimeline(const Owner& owner, const std::vector<TimelineStep>& steps,
                             std::function<void()> onComplete = {});

} // namespace brenlow
