/*
 * Hides a change of screens behind a coloured quad whose alpha is tweened. `reportCovered` tells
 * the listener that the screens can be swapped, `transitionOut` then fades the quad away and
 * reports the end, and `destroy` clears up.
 */
#include "zq/display/screenmanager/transitions/ZqColourTransitions.h"

#include "platform/core/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace brenlow {

void ZqColourTransition::transitionOut() {
    fadeTo(0,
           [this] { dispatchEvent(ZqTransitionEvent(ZqTransitionEvent::TRANSITION_OUT_COMPLETE, _change)); });
}

void ZqColourTransition::destroy() {
    removeChildren(true);
    // Lets go of the screens and the record that the change holds.
    _change = {};
}

void ZqColourTransition::fadeTo(double alpha, std::function<void()> onFaded) {
    tweenTo(*_overlay, {.alpha = alpha},
            {.duration = _fadeSeconds, .ease = ease::quadOut, .onComplete = std::move(onFaded)});
}

void ZqColourTransition::reportCovered() {
    dispatchEvent(ZqTransitionEvent(ZqTransitionEvent::TRANSITION_IN_COMPLETE, _change));
}

// Each fade takes half the duration and the pause comes on top: 1 second with a pause of 0.2 lasts
// 1.2 in all.
ZqTransitionCrossFadeColour::ZqTransitionCrossFadeColour(double duration, Color colour, double pause)
    : ZqColourTransition(duration / 2), _pause(pause) {
    _overlay = add<Quad>(mainStage().stageWidth(), mainStage().stageHeight(), colour);
    _overlay->setAlpha(0);
}

void ZqTransitionCrossFadeColour::transitionIn() {
    // The overlay owns the timer, so destroying the transition cancels it.
    fadeTo(1,
           [this] { runtime().timers().setTimeout(*_overlay, _pause * 1000, [this] { reportCovered(); }); });
}

void ZqTransitionFadeInFromColour::init(ZqScreenChange change) {
    // The size is read first, since `change` is moved from on the next line.
    _overlay = add<Quad>(change.newScreen->width(), change.newScreen->height(), _colour);
    ZqColourTransition::init(std::move(change));
}

} // namespace brenlow
