#include "app/RenderBase.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace brenlow {

void RenderBase::initRenderer(std::function<std::shared_ptr<Sprite>()> makeRoot, Stage& stage) {
    updateViewport(stage.screenSize().x, stage.screenSize().y);
    runtime().timers().setTimeout(*this, 0, [this, &stage, makeRoot = std::move(makeRoot)] {
        stage.fit({baseWidth, baseHeight}, _viewport);
        rendererCreated(*addChild(makeRoot()));
        trace("Content scale factor: ", stage.contentScaleFactor());
    });
}

void RenderBase::updateViewport(double width, double height) {
    constexpr double kLongSide = 480;
    constexpr double kShortSide = 320;
    constexpr double kLargestSmallScreen = 480;

    adjustBaseSizes(width, height);
    _isPortrait = width < height;
    // Locked in landscape, a portrait screen is fitted as a very narrow landscape one.
    const bool standsUpright = _isPortrait && !_isOrientationFixed;
    baseWidth = standsUpright ? kShortSide : kLongSide;
    baseHeight = standsUpright ? kLongSide : kShortSide;

    const Point fitted{std::min(width, height * baseWidth / baseHeight),
                       std::min(height, width * baseHeight / baseWidth)};
    const double widthDivisor = (standsUpright ? fitted.x : fitted.y) <= kLargestSmallScreen ? 1 : 2;
    baseWidth += (width - fitted.x) / widthDivisor;
    _viewport = {0, (height - fitted.y) / 2, width, fitted.y};
}

} // namespace brenlow
