/*
 * Lays a title and a wrapped paragraph on a bare frame, then lets the owner add a picture and menu
 * buttons to that same frame. Everything is centred by the width that `frameWidth` reads from the
 * panel's pivot. Buttons stand at the height that the owner gives, so it is the owner who keeps
 * them apart.
 */
#include "icecream/screens/controls/MessageBoard.h"

#include "icecream/screens/controls/Labels.h"
#include "icecream/screens/controls/Placing.h"

namespace brenlow {

namespace {

constexpr double kUnderlineY = 45;
constexpr double kTitleY = 20;
constexpr double kMessageY = 60;
constexpr double kPictureBottom = 199;

} // namespace

MessageBoard::MessageBoard(std::string_view title, std::string_view message, double topOffset)
    : _panel(getPanelSprite(_art, {.underlineY = kUnderlineY, .topOffset = topOffset, .isBare = true})) {
    const double width = frameWidth(*_panel);
    const LabelStyle paragraph{
        .width = width - 40, .height = 150, .font = fonts::kText15, .fit = TextFit::Wrap};
    _panel->addChild(centredAcross(makeLabel(title, {width - 10, 28, fonts::kText20}), width, kTitleY));
    _panel->addChild(centredAcross(makeLabel(message, paragraph), width, kMessageY))->setName("message");
}

void MessageBoard::addPicture(std::string_view name) const {
    const auto picture = _art.image(name);
    _panel->addChild(centredAcross(picture, frameWidth(*_panel), kPictureBottom - picture->height()));
}

std::shared_ptr<Button> MessageBoard::addButton(std::string_view copyPath, double centreY) const {
    auto button = _panel->addChild(_art.menuButton(copyText(copyPath), {frameWidth(*_panel) / 2, centreY}));
    // The name is what follows the first dot: "GENERAL.CLOSE" gives "CLOSE". A path without a dot
    // is kept whole, as npos + 1 wraps to 0.
    button->setName(copyPath.substr(copyPath.find('.') + 1));
    return button;
}

} // namespace brenlow
