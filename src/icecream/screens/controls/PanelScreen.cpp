/*
 * Gives a screen its panel, heading and icon, and the timelines that bring them in and take them
 * away. `buildPanel` comes first, since the other parts are placed on `_panel`, and `headingIn`
 * and `iconIn` need their part to have been made.
 */
#include "icecream/screens/controls/PanelScreen.h"

namespace brenlow {

namespace {

constexpr double kHeadingHeight = 28;
constexpr double kCentredHeadingWidth = 188;
constexpr double kHeadingOvershoot = 2.4;

} // namespace

void PanelScreen::buildPanel(const FrameShape& shape, double top) {
    _panel = addChild(getPanelSprite(_art, shape));
    placePanel(*_panel, top);
}

void PanelScreen::addHeading(std::string_view text, Point at, double width) {
    _nameText = _panel->addChild(pivoted(makeLabel(text, {width, kHeadingHeight, fonts::kText20}, at)));
}

void PanelScreen::addCentredHeading(std::string_view text, double top) {
    // A panel 300 wide puts the box at (300 - 188) / 2 = 56.
    addHeading(text, {(frameWidth(*_panel) - kCentredHeadingWidth) / 2, top}, kCentredHeadingWidth);
}

void PanelScreen::addIcon(std::string_view picture, Point at) {
    const auto icon = _art.image(picture);
    const auto badge = centredAt(_art.image("menu_panel_badge"), icon->bounds().center());
    // The badge goes first in the group, so that it lies behind the picture.
    _iconImage = _panel->addChild(makeGroup(at, {badge, icon}));
}

void PanelScreen::playEntry(std::vector<Motion> motions) {
    motions.push_back(panelIn(_panel));
    _entry = playTimeline(*this, motions, [this] { transitionInComplete(); });
}

void PanelScreen::playExit(const Children& fading, std::vector<Motion> motions) {
    if (std::exchange(_isLeaving, true))
        return;
    // The entry is stopped first, or its pop and this shrink would both drive the panel's scale.
    _entry.cancel();
    motions.push_back(panelOut(_panel));
    for (const auto& part : fading)
        motions.push_back(fadeOut(part));
    playTimeline(*this, motions, [this] { onLeft(); });
}

Motion PanelScreen::headingIn() const {
    return popIn(_nameText, {.overshoot = kHeadingOvershoot});
}

Motion PanelScreen::iconIn(double delay) const {
    return popIn(_iconImage, {.delay = delay, .overshoot = kHeadingOvershoot});
}

} // namespace brenlow
