/*
 * Animates numeric properties of display objects. `Tween::play` registers a tween with its target,
 * writes the starting values and hands it to a clock, which then drives it through `advanceTime`.
 * The target's list runs from oldest to newest, and a tween uses it to strip its properties from
 * those before it, so that two started tweens do not fight over one property. The free functions
 * differ only in how they choose the values for `play`.
 */
#include "platform/display/Tween.h"

#include "platform/core/Runtime.h"

namespace brenlow {

namespace {

struct Property {
    std::optional<double> TweenValues::*value;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// `scale` has no entry here, so values must pass through `perAxis` before `read`, `write` or a
// tween can honour it.
constexpr std::array<Property, 6> kProperties{{
    {&TweenValues::x, &DisplayObject::x, &DisplayObject::setX},
    {&TweenValues::y, &DisplayObject::y, &DisplayObject::setY},
    {&TweenValues::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&TweenValues::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&TweenValues::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&TweenValues::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
}};

/// Replaces `scale` by its two axes.
TweenValues perAxis(TweenValues values, const DisplayObject& target) {
    if (const auto scale = std::exchange(values.scale, std::nullopt)) {
        // An explicit axis wins over `scale`. The sign comes from the target: a scale of 2 on a
        // target with `scaleX` -1 gives -2, so it stays mirrored.
        values.scaleX = values.scaleX.value_or(std::copysign(*scale, target.scaleX()));
        values.scaleY = values.scaleY.value_or(std::copysign(*scale, target.scaleY()));
    }
    return values;
}

/// The target's present values of the properties that `which` names.
TweenValues read(const DisplayObject& target, TweenValues which) {
    for (const Property& property : kProperties)
        if (which.*property.value)
            which.*property.value = (target.*property.get)();
    return which;
}

void write(DisplayObject& target, const TweenValues& values) {
    for (const Property& property : kProperties)
        if (const auto& value = values.*property.value)
            (target.*property.set)(*value);
}

} // namespace

class Tween final : public Animation {
public:
    // `_time` reads the delay from `_options`, as the parameter has been moved from; `_options`
    // must therefore stay declared before `_time`.
    Tween(DisplayObject& target, const TweenValues& from, const TweenValues& to, TweenOptions options)
        : _target(target), _from(from), _to(to), _options(std::move(options)), _time(-_options.delay) {}

    static AnimationHandle play(DisplayObject& target, const TweenValues& from, const TweenValues& to,
                                TweenOptions options) {
        AnimationClock& clock = options.clock ? *options.clock : runtime().realTime();
        const auto tween =
            std::make_shared<Tween>(target, perAxis(from, target), perAxis(to, target), std::move(options));
        // The target holds weak references, so tweens that are gone leave dead entries, which are
        // cleared here.
        std::erase_if(target._tweens, [](const auto& each) { return each.expired(); });
        target._tweens.push_back(tween);
        // Without a delay the older tweens must let go now. With one they keep running until
        // `start` takes over.
        if (tween->_options.delay <= 0)
            tween->takeOver();
        write(target, tween->_from);
        return clock.play(target, tween);
    }

    static void killAll(DisplayObject& target) {
        // The list is taken off the target first, so the loop runs over a copy that nothing else
        // can change.
        for (const auto& each : std::exchange(target._tweens, {}))
            AnimationHandle(each).cancel();
    }

    void advanceTime(double seconds) override {
        // Frame times add up inexactly: ten steps of 0.1 come to just under 1. The slack ends such
        // a tween on that frame and not on the next.
        constexpr double kRoundingSlack = 1e-9;
        _time += seconds;
        // Whatever overshoots the delay counts as progress: with a delay of 0.5 and steps of 0.2,
        // the third step starts the tween at 0.1.
        if (_time < 0)
            return;
        if (!std::exchange(_hasStarted, true))
            start();
        // `onStart` may have cancelled this tween, or started another that took its last property.
        // Nothing more may be written then.
        if (isFinished())
            return;

        // A duration of 0 never gets in here, so the division is by a positive number.
        if (_time + kRoundingSlack < _options.duration)
            return show(_options.ease(_time / _options.duration));
        // The end values are written as given, not computed through the ease. The tween is
        // cancelled before `onComplete`, so the callback finds it already over.
        write(_target, _to);
        cancel();
        if (_options.onComplete)
            _options.onComplete();
    }

private:
    void start() {
        takeOver();
        // Older tweens may have moved these values during the delay, so they are set again.
        write(_target, _from);
        // From here on `_from` holds a start value for each property in `_to`, including those the
        // caller gave none for. A property named only in `from` has been set but is not animated.
        _from = read(_target, _to);
        if (_options.onStart)
            _options.onStart();
    }

    void show(double progress) {
        for (const Property& property : kProperties)
            if (const auto& from = _from.*property.value, &to = _to.*property.value; from && to)
                (_target.*property.set)(std::lerp(*from, *to, progress));
    }

    // Stops at this tween's own entry, so newer tweens are left alone. Only properties in `_to`
    // are claimed.
    void takeOver() {
        for (const auto& each : _target._tweens) {
            const auto older = each.lock();
            if (older.get() == this)
                return;
            if (older)
                older->giveUp(_to);
        }
    }

    // A tween of `x` and `alpha` that loses `x` goes on with `alpha` alone.
    void giveUp(const TweenValues& taken) {
        bool hasLost = false;
        bool hasAnyLeft = false;
        for (const Property& property : kProperties) {
            if (taken.*property.value && _to.*property.value) {
                (_from.*property.value).reset();
                (_to.*property.value).reset();
                hasLost = true;
            }
            hasAnyLeft = hasAnyLeft || _to.*property.value;
        }
        // A tween that never had a property, and so serves only for its callbacks, has lost
        // nothing and runs on.
        if (hasLost && !hasAnyLeft)
            cancel();
    }

    DisplayObject& _target;
    TweenValues _from;
    TweenValues _to;
    TweenOptions _options;
    /// Negative during the delay.
    double _time;
    bool _hasStarted = false;
};

AnimationHandle tweenTo(DisplayObject& target, const TweenValues& to, TweenOptions options) {
    return Tween::play(target, {}, to, std::move(options));
}

AnimationHandle tweenFrom(DisplayObject& target, const TweenValues& from, TweenOptions options) {
    // The present values are read before `play` overwrites them, and become the end values.
    // `perAxis` is needed first because `read` ignores `scale`.
    return Tween::play(target, from, read(target, perAxis(from, target)), std::move(options));
}

AnimationHandle tweenFromTo(DisplayObject& target, const TweenValues& from, const TweenValues& to,
                            TweenOptions options) {
    return Tween::play(target, from, to, std::move(options));
}

void killTweensOf(DisplayObject& target) {
    Tween::killAll(target);
}

AnimationHandle playTimeline(const Owner& owner, const std::vector<TimelineStep>& steps,
                             std::function<void()> onComplete) {
    double length = 0;
    // Steps start in list order and set their `from` values at once. A step with only `from` thus
    // returns to whatever earlier steps have just set on the same target.
    for (const TimelineStep& step : steps) {
        // A delay of 0.5 and a duration of 1 end at 1.5. A step with neither `from` nor `to` plays
        // nothing but still counts, and can serve as a pause.
        length = std::max(length, step.options.delay + step.options.duration);
        if (step.to)
            tweenFromTo(*step.target, step.from.value_or(TweenValues{}), *step.to, step.options);
        else if (step.from)
            tweenFrom(*step.target, *step.from, step.options);
    }
    return onComplete ? runtime().realTime().delayCall(owner, length, std::move(onComplete))
                      : AnimationHandle();
}

} // namespace brenlow
