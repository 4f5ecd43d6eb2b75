/*
 * Supplies the frame, the arrows and the animations for panels that page through a ring of items.
 * An arrow changes `_currentItem` and calls the derived class's `refreshLayout`, which is expected
 * to fill the panel through `showItem` and to play `playPaging`. `buildCarousel` must come first,
 * because the other methods use the parts that it stores.
 */
#include "icecream/screens/planning/CarouselScreen.h"

#include "icecream/screens/controls/Sounds.h"

namespace brenlow {

void CarouselScreen::buildCarousel(const UIPositions::Section& at, const CarouselStyle& style) {
    buildPanel({.upperHeight = 156, .lowerHeight = 68, .rules = style.rules}, at["panel_image"].y);
    addHeading(copyText(style.heading), at["name_text"], style.headingWidth);
    addIcon(style.icon, at["icon_image"]);

    // The texture for the item comes later, from `showItem`.
    _contentImage = _art.image({});
    _contentImage->setName("picture");
    // The mount is shifted back by the inset, so the picture itself sits at the group's origin: an
    // inset of 5, 4 puts the mount at -5, -4.
    _picture = _panel->addChild(makeGroup(
        at["content_image"], {_art.image(style.mount, Point{} - style.pictureInset), _contentImage}));
    _nextButton = addArrow("next", at["next_button"], +1, "page_change");
    _prevButton = mirrored(addArrow("previous", at["prev_button"], -1, "page_change_alt"));
    _titleText = _panel->addChild(makeLabel({}, {167, 24, fonts::kText18}, at["title_text"]));
    _titleText->setName("title");
    _costSprite = _panel->add<CostLine>(_art, at, style.cost);
}

std::shared_ptr<Button> CarouselScreen::addArrow(std::string_view name, Point centre, int step,
                                                 const char* sound) {
    auto arrow = _panel->addChild(centredAt(_art.button(skins::kBigArrow), centre));
    arrow->setName(name);
    arrow->onTriggered(*this, [this, step, sound] {
        playEffect(sound);
        // Adding the count keeps the sum from going negative: with 5 items, a step back from 0
        // gives (0 - 1 + 5) % 5 = 4. The count must not be 0, as it is the divisor.
        _currentItem = (_currentItem + step + itemCount()) % itemCount();
        refreshLayout(true);
    });
    return arrow;
}

void CarouselScreen::showItem(std::string_view picture, std::string_view title, double cost) {
    _contentImage->setTexture(_art.texture(picture));
    _titleText->setText(title);
    _costSprite->show(cost);
}

void CarouselScreen::enter(const std::vector<Motion>& extras) {
    std::vector motions{
        headingIn(),
        iconIn(),
        popIn(_prevButton, {.delay = 0.14, .overshoot = 2.4}),
        popIn(_nextButton, {.delay = 0.14, .overshoot = 2.4}),
        popIn(_picture, kPictureEntry),
        fadeIn(_titleText, {.delay = 0.2}),
        popIn(_costSprite, {.delay = 0.24, .overshoot = 1}),
    };
    motions.insert(motions.end(), extras.begin(), extras.end());
    playEntry(std::move(motions));
}

void CarouselScreen::playPaging(std::vector<Motion> motions, double costDelay) {
    const Pop picturePop{.overshoot = 1.2, .duration = 0.2, .from = 0.6, .startsHidden = true};
    const Pop costPop{
        .delay = costDelay, .overshoot = 2.4, .duration = 0.2, .from = 0.6, .startsHidden = true};
    motions.push_back(popIn(_picture, picturePop));
    motions.push_back(fadeIn(_titleText, {.delay = 0.14}));
    // Paging pops only the box of the cost line, whereas `enter` pops the whole line.
    motions.push_back(popIn(_costSprite->box(), costPop));
    // Quick presses can page again before the last animation ends. Its tweens are ended first, the
    // caller's targets included, so that two never pull at one object.
    for (const Motion& motion : motions)
        killTweensOf(*motion.target);
    playTimeline(*this, motions);
}

void CarouselScreen::leave(Children fading) {
    // Touch goes off at once, so the arrows cannot page while the panel fades.
    setTouchable(false);
    fading.insert(fading.end(),
                  {_nameText, _iconImage, _prevButton, _nextButton, _picture, _titleText, _costSprite});
    playExit(fading);
}

} // namespace brenlow
