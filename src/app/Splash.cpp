/*
 * Puts a logo and a progress bar over a white stage, then fades the bar and the logo in
 * overlapping steps while the white stays opaque.
 */
#include "app/Splash.h"

#include "platform/display/Tween.h"
#include "zq/common/ZqGlobals.h"

namespace brenlow {

namespace {

constexpr double LOAD_PAUSE = 0.5;
constexpr double kFadeSeconds = 0.5;
constexpr double kLogoLift = 20;

} // namespace

Splash::Splash(const Texture& logo) {
    add<Quad>(ZqGlobals::stageWidth, ZqGlobals::stageHeight, 0xFFFFFF);
    _logo = add<Image>(logo);
    _logo->setPosition(ZqGlobals::stageCenterX - logo.width() / 2,
                       ZqGlobals::stageCenterY - logo.height() / 2 - kLogoLift);
    _bar = addChild(ProgressBar::makeStandard());
}

void Splash::fadeOut(std::function<void()> onFaded) {
    // The bar fades from 0.25 to 0.75 s and the logo from 0.5 to 1 s, so the logo's callback comes
    // last.
    tweenTo(*_bar, {.alpha = 0}, {.duration = kFadeSeconds, .delay = LOAD_PAUSE / 2, .ease = ease::sineOut});
    tweenTo(*_logo, {.alpha = 0},
            {.duration = kFadeSeconds,
             .delay = LOAD_PAUSE,
             .ease = ease::sineOut,
             .onComplete = std::move(onFaded)});
}

} // namespace brenlow
