/*
 * Queues asset paths with the shared asset manager and reports how the load goes. Both public
 * loads end in `startQueue`, whose callback leads to `onProgress`; that drives the bar, if there
 * is one, and both signals.
 */
#include "icecream/services/AssetLoader.h"

#include "icecream/model/GameClocks.h"
#include "icecream/services/Ambience.h"
#include "icecream/services/ProgressBar.h"
#include "platform/display/Tween.h"
#include "zq/display/screenmanager/ZqScreenManager.h"
#include "zq/loading/ZqAssetManager.h"

namespace brenlow {

namespace {

template <class... Pieces>
std::filesystem::path asset(const Pieces&... pieces) {
    // The pieces join into one relative path: "fonts/", 2 and "x" give "fonts/2x".
    return runtime().applicationFolder() / "assets" / concat(pieces...);
}

void fadeBar(ProgressBar& bar, double alpha, std::function<void()> onFaded = {}) {
    tweenTo(bar, {.alpha = alpha},
            {.duration = 0.4,
             .ease = ease::cubicOut,
             .clock = &GameClocks::animationClock(),
             .onComplete = std::move(onFaded)});
}

} // namespace

void AssetLoader::loadInitialAssets(double scale) {
    ZqAssetManager::inst().enqueue(asset("audio/music"), asset("audio/sfx/ui"), asset("audio/sfx/vo"),
                                   asset("fonts/", scale, "x"), asset("textures/ui/", scale, "x"));
    startQueue();
}

void AssetLoader::loadLocation(std::string_view placeId) {
    _bar = ZqScreenManager::inst().display().addChild(ProgressBar::makeStandard());
    _bar->setAlpha(0);
    fadeBar(*_bar, 1);

    ZqAssetManager& assets = ZqAssetManager::inst();
    // The scale comes from the asset manager here, not from the caller as in the initial load.
    const std::string scene = concat("textures/simulation/", assets.scaleFactor, "x/", placeId);
    assets.enqueue(asset(scene, ".png"), asset(scene, ".xml"),
                   asset("audio/sfx/location/", ambienceOf(placeId), ".mp3"));
    startQueue();
}

void AssetLoader::startQueue() {
    // The callback reaches `this` only through `life.run`, which ties it to the loader's lifetime.
    ZqAssetManager::inst().loadQueue(
        [this, life = lifetime()](double ratio) { life.run([&] { onProgress(ratio); }); });
}

void AssetLoader::onProgress(double ratio) {
    if (_bar)
        _bar->setRatio(ratio);
    signalProgress.dispatch(ratio);
    if (ratio != 1)
        return;
    // `_bar` is emptied before the completion signal, so a listener can start the next load with a
    // new bar while the old one fades.
    if (const auto bar = std::exchange(_bar, nullptr))
        fadeBar(*bar, 0, [faded = bar.get()] { faded->removeFromParent(true); });
    signalComplete.dispatch();
}

} // namespace brenlow
