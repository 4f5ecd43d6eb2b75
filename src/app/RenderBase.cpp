#include "app/RenderBase.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

#include <algorithm>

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

    adjustBaseSizes(width, height);
    _isPortrait = width < height;
    // Locked in landscape, a portrait screen is fitted as a very narrow landscape one.
    const bool standsUpright = _isPortrait && !_isOrientationFixed;
    baseWidth = standsUpright ? kShortSide : kLongSide;
    baseHeight = standsUpright ? kLongSide : kShortSide;

    // One scale across and down. The stage takes the screen's shape up to the widest that the scenery
    // covers; beyond that, and on a screen taller than the stage, even bands fill the rest.
    const double scale = std::min(width / baseWidth, height / baseHeight);
    baseWidth = std::min(width / scale, kWidestStage);
    const Point fitted{baseWidth * scale, baseHeight * scale};
    _viewport = {(width - fitted.x) / 2, (height - fitted.y) / 2, fitted.x, fitted.y};
}

} // namespace brenlow
