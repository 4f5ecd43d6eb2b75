/*
 * Draws a rounded frame once as a texture and shows progress by scaling a plain quad inside it.
 */
#include "icecream/services/ProgressBar.h"

#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "zq/common/ZqGlobals.h"

namespace brenlow {

ProgressBar::ProgressBar(int width, int height) {
    constexpr double kOutlinePixels = 2;
    const double scale = mainStage().contentScaleFactor();
    // A bar of 120 by 14 has an inset of 2.8, which leaves 114.4 by 8.4 for the filling.
    const double inset = height * 0.2;
    const Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};

    Canvas background(whole.width, whole.height, scale);
    background.fillRoundedRect(whole, inset, {0x000000, 0.3});
    // Divided by the scale to stay two screen pixels thick: 1 unit at scale 2.
    background.strokeRoundedRect(whole, inset, kOutlinePixels / scale, {0xFFFFFF});
    add<Image>(background.toTexture());

    // Made at full length, so its horizontal scale is the ratio itself.
    _bar = add<Quad>(width - 2 * inset, height - 2 * inset, 0xEEEEEE);
    _bar->setPosition(inset, inset);
    setRatio(0);
}

std::shared_ptr<ProgressBar> ProgressBar::makeStandard() {
    auto bar = std::make_shared<ProgressBar>(120, 14);
    bar->setPosition(ZqGlobals::stageCenterX - bar->width() / 2, ZqGlobals::stageCenterY + 80);
    return bar;
}

} // namespace brenlow
