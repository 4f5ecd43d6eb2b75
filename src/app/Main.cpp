/*
 * Runs the start-up once the app is on the stage: globals, tracking, network data and built-in
 * data first, then the renderer with the game as its root. The game itself starts later, in
 * rendererCreated(), with the logo and scale that suit the screen's width.
 */
#include "app/Main.h"

#include "app/IceCreamGame.h"
#include "icecream/model/Model.h"
#include "icecream/model/data/BuiltInData.h"
#include "icecream/services/NetData.h"
#include "icecream/services/Tracking.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "zq/audio/ZqSoundController.h"
#include "zq/common/ZqGlobals.h"

namespace brenlow {

namespace embedded {
std::string_view LogoSplash1x();
std::string_view LogoSplash14x();
std::string_view LogoSplash2x();
} // namespace embedded

namespace {

struct AssetSize {
    double scale;
    std::string_view (*logo)();
};

// A width of 1024 is an exception to the bounds: 960 and 1024 get scale 1.4, while 1000 and 1136
// get 2.
AssetSize assetSizeFor(double screenWidth) {
    if (screenWidth <= 480)
        return {1, embedded::LogoSplash1x};
    if (screenWidth <= 960 || screenWidth == 1024)
        return {1.4, embedded::LogoSplash14x};
    return {2, embedded::LogoSplash2x};
}

} // namespace

Main::Main() {
    trace("Version: 0.0.4");
    addEventListener(Event::ADDED_TO_STAGE, this, &Main::onAddedToStage);
}

void Main::onAddedToStage() {
    // Being added to a stage again must not repeat the start-up.
    removeEventListener(Event::ADDED_TO_STAGE, *this);
    // Must come before initRenderer(), which fits the viewport at once and reads this lock.
    fixOrientation();
    ZqGlobals::init(*stage());
    ZqGlobals::setFramerate(IceCreamGame::FRAME_RATE);

    Tracking::ID = runtime().deployment().text("analytics_key", Tracking::DEFAULT_ID);
    Tracking::start();
    NetData::inst().init();
    loadBuiltInData();

    initRenderer([] { return std::make_shared<IceCreamGame>(); }, *stage());
    Tracking::track("STARTED_NEW_BIZ");

    runtime().signalActivate.add(this, &Main::onActivate);
    runtime().signalDeactivate.add(this, &Main::onDeactivate);
}

void Main::rendererCreated(Sprite& root) {
    ZqGlobals::measure();
    trace("Viewport: ", viewport().x, ", ", viewport().y, ", ", viewport().width, " x ", viewport().height);
    trace("Stage: ", ZqGlobals::stageWidth, " x ", ZqGlobals::stageHeight);
    trace("Screen: ", stage()->screenSize().x, " x ", stage()->screenSize().y);

    const AssetSize size = assetSizeFor(ZqGlobals::screenWidth);
    // The cast holds because the factory given to initRenderer() makes an IceCreamGame.
    static_cast<IceCreamGame&>(root).start(decodeImage(size.logo()), size.scale);
}

void Main::onDeactivate() {
    ZqSoundController::inst().muteAllSounds();
    Tracking::end();
}

void Main::onActivate() {
    ZqSoundController::inst().unmuteAllSound();
}

} // namespace brenlow
