/*
 * Puts together a skinned button, an optional icon and a caption from the copy.
 */
#include "icecream/screens/title/TitleButton.h"

#include <cmath>

namespace brenlow {

namespace {

constexpr double kIconX = -5;
constexpr double kCaptionY = 10;

} // namespace

std::shared_ptr<Button> makeTitleButton(const ArtKit& art, const TitleButtonStyle& style, Point centre,
                                        const Texture& icon) {
    auto button = art.button(style.skins, centre);
    // Taken before the icon and caption are added, so they cannot shift the centre. Whole numbers
    // keep the pivot on a pixel: 75 wide gives 37.
    button->setPivot(std::trunc(button->width() / 2), std::trunc(button->height() / 2));
    if (icon)
        button->face().add<Image>(icon)->setX(kIconX);
    button->face().addChild(makeLabel(copyText(style.caption), style.label, {style.captionX, kCaptionY}));
    return button;
}

} // namespace brenlow
