/*
 * Builds the timeline steps with which panels and their parts come and go, for a caller to play.
 * The entries state both their start and their end, while the exits give only the end and leave
 * the start empty.
 */
#include "icecream/screens/controls/Motions.h"

#include "platform/display/DisplayObject.h"

namespace brenlow {

namespace {

constexpr double kAbsentPanelScale = 0.9;
constexpr double kPanelInSeconds = 0.2;
constexpr double kLeavingSeconds = 0.1;

} // namespace

Motion popIn(MotionTarget target, const Pop& pop) {
    TweenOptions options{pop.duration, pop.delay, ease::backOut(pop.overshoot)};
    if (pop.startsHidden) {
        // This acts when the step is made, not when it is played: with a delay of 0.3 the object
        // is hidden until `onStart`, and with none it is visible from the outset.
        target->setVisible(pop.delay <= 0);
        options.onStart = [&object = *target] { object.setVisible(true); };
    }
    return {std::move(target), TweenValues{.scale = pop.from}, TweenValues{.scale = 1}, std::move(options)};
}

Motion fadeIn(MotionTarget target, const Fade& fade) {
    return {std::move(target),
            TweenValues{.alpha = 0},
            TweenValues{.alpha = 1},
            {fade.duration, fade.delay, ease::strongOut}};
}

Motion panelIn(MotionTarget panel) {
    return popIn(std::move(panel), {.duration = kPanelInSeconds, .from = kAbsentPanelScale});
}

Motion panelOut(MotionTarget panel) {
    return {
        std::move(panel), {}, TweenValues{.scale = kAbsentPanelScale}, {kLeavingSeconds, 0, ease::strongOut}};
}

Motion fadeOut(MotionTarget target, double delay) {
    return {std::move(target), {}, TweenValues{.alpha = 0}, {kLeavingSeconds, delay, ease::strongOut}};
}

} // namespace brenlow
