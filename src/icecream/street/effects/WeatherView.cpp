/*
 * Fills itself once, at construction, from the weather of the primary simulation's place. A
 * weather found in kDownfalls brings a veil and a running emitter, which the game's animation
 * clock then drives; for any other the sprite stays without children.
 */
#include "icecream/street/effects/WeatherView.h"

#include "icecream/model/Model.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleEmitter.h"
#include "zq/common/ZqGlobals.h"
#include "zq/loading/ZqAssetManager.h"

#include <numbers>

namespace brenlow {

namespace {

constexpr double kDown = std::numbers::pi / 2;

struct Downfall {
    std::string_view weather;
    std::string_view picture;
    EmitterDescription emitter;
};

// Speed times lifespan gives the length of a fall: 380 * 0.9 = 342 for rain and 50 * 7 = 350 for
// snow. Change one of the two with the other, or the drops end higher or lower.
constexpr Downfall kDownfalls[] = {
    {G::WEATHER_RAIN,
     "raindrop",
     {.particles = 380,
      .lifespan = 0.9,
      .speed = {380, 70},
      .angle = {kDown + 0.2, 0.02},
      .scale = {0.9, 0.3},
      .alpha = {0.7, 0.3},
      .alignsToMotion = true}},
    {G::WEATHER_SNOW,
     "snowflake",
     {.particles = 340,
      .lifespan = 7,
      .speed = {50, 16},
      .angle = {kDown + 0.15, 0.15},
      .scale = {0.65, 0.35},
      .alpha = {0.85, 0.15},
      .sway = {6, 4},
      .swayPeriod = {3, 1}}},
};

constexpr Point kVeilCorner{-80, 30};
constexpr double kSourceY = -10;

} // namespace

WeatherView::WeatherView() {
    setTouchable(false);
    setAlpha(0.999999);

    const auto* downfall = std::ranges::find(
        kDownfalls, G::model->primarySimulation()->location->weather->name, &Downfall::weather);
    if (downfall == std::end(kDownfalls))
        return;

    const auto atlas = G::assetManager->getTextureAtlas(G::ATLAS_UI_INGAME);
    const auto veil = add<Image>(atlas->getTexture("overcast_layer"));
    veil->setPosition(kVeilCorner);
    // The veil overhangs both sides alike: on a stage 800 wide it is 960 wide and runs from -80 to
    // 880.
    veil->setWidth(ZqGlobals::stageWidth - 2 * kVeilCorner.x);

    const auto emitter = add<ParticleEmitter>(downfall->emitter, atlas->getTexture(downfall->picture));
    emitter->setSource({ZqGlobals::stageCenterX, kSourceY}, ZqGlobals::stageWidth);
    emitter->start();
    // It has been coming down since before the shutter rose.
    emitter->advanceTime(downfall->emitter.lifespan);
    // Joined after the head start above, so the clock carries on from a sky already full.
    GameClocks::animationClock().add(*emitter, *emitter);
}

} // namespace brenlow
