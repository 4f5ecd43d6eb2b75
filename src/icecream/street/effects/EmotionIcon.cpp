/*
 * Shows a mood picture that pops up, waits and shrinks, 3.3 seconds in all. show() sets the
 * picture, stops earlier tweens and starts the pop, whose end starts the delayed shrink.
 */
#include "icecream/street/effects/EmotionIcon.h"

#include "icecream/model/G.h"
#include "icecream/model/GameClocks.h"
#include "platform/display/Tween.h"
#include "zq/loading/ZqAssetManager.h"

namespace brenlow {

namespace {

constexpr std::pair<std::string_view, std::string_view> kPictures[] = {
    {EmotionIcon::HUNGRY, "customer_bubble_icecream"},
    {EmotionIcon::HAPPY, "customer_bubble_happy"},
    {EmotionIcon::SAD, "customer_bubble_sad"},
    {EmotionIcon::TOO_LONG, "customer_bubble_waiting"},
};

constexpr double kRise = 40;
constexpr double kPopSeconds = 0.5;
constexpr double kStaySeconds = 2.5;
constexpr double kShrinkSeconds = 0.3;

} // namespace

EmotionIcon::EmotionIcon() : _picture(add<Image>()) {
    // Gives the picture a texture, and so a size, before the first show.
    setEmotion(HAPPY);
    setVisible(false);
}

void EmotionIcon::show(std::string_view kind) {
    // Comes first because it may throw, which leaves a bubble that is still showing undisturbed.
    setEmotion(kind);
    killTweensOf(*this);
    // Kept from the first show on, as y() may later be caught halfway through a pop. With a rest
    // at -60, each pop starts from -20.
    _restingY = _restingY.value_or(y());
    setVisible(true);

    AnimationClock* clock = &GameClocks::animationClock();
    const auto shrinkLater = [this, clock] {
        tweenTo(*this, {.scale = 0, .alpha = 0},
                {.duration = kShrinkSeconds, .delay = kStaySeconds, .ease = ease::cubicOut, .clock = clock});
    };
    tweenFromTo(
        *this, {.y = *_restingY + kRise, .scale = 0, .alpha = 0}, {.y = _restingY, .scale = 1, .alpha = 1},
        {.duration = kPopSeconds, .ease = ease::backOut(), .clock = clock, .onComplete = shrinkLater});
}

void EmotionIcon::setEmotion(std::string_view kind) {
    for (const auto& [emotion, picture] : kPictures) {
        if (emotion == kind) {
            // Keeps the table's own view, not the caller's, whose characters may not last.
            _emotion = emotion;
            return _picture->setTexture(
                G::assetManager->getTextureAtlas(G::ATLAS_CUSTOMERS)->getTexture(picture));
        }
    }
    throw std::invalid_argument("Invalid emotion.");
}

} // namespace brenlow
