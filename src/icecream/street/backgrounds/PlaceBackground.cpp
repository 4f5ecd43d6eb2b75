/*
 * Turns a plan into display objects. The constructor starts the ambience, then sends the pieces of
 * all three layers through install(), which sizes and places an image and, if it has a motion,
 * adds a mover for it. From then on update() only drives those movers, until dispose() stops the
 * sound and drops them.
 */
#include "icecream/street/backgrounds/PlaceBackground.h"

#include "icecream/services/Ambience.h"
#include "icecream/street/backgrounds/BackgroundObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "zq/audio/ZqSoundController.h"
#include "zq/common/ZqGlobals.h"
#include "zq/loading/ZqAssetManager.h"

#include <numbers>

namespace brenlow {

namespace {

constexpr int kAmbienceLoops = 99999;
constexpr double kStripOverhang = 50;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double fractionAcross(Anchor anchor) {
    switch (anchor) {
    case Anchor::Left: return 0;
    case Anchor::Centre: return 0.5;
    case Anchor::Right: return 1;
    }
    return 0;
}

void stretchAcrossStage(Image& image) {
    image.setWidth(ZqGlobals::stageWidth + kStripOverhang);
    image.setSmoothing(false);
}

/// Whatever it is anchored by, an image's x ends up as its left edge, or as its right edge when mirrored.
void anchorOnStage(Image& image, const Piece& piece) {
    const double width = image.width();
    // On a stage 600 wide, a picture 200 wide with a centre anchor and x 35 gets 300 + 35 - 100 =
    // 235. With a left pivot nothing is taken off for the width, and it gets 335.
    const double left = ZqGlobals::stageWidth * fractionAcross(piece.anchor) + piece.x -
                        width * fractionAcross(piece.pivot.value_or(piece.anchor));
    image.setX(piece.isMirrored ? left + width : left);
    // A negative scale draws leftwards from x, which is why x was moved to the right edge: the
    // picture covers the same span as unflipped.
    if (piece.isMirrored)
        image.setScaleX(-image.scaleX());
}

} // namespace

// The plan is needed only during construction, as movers keep their own copy of a motion. An empty
// foreground list builds no layer, while an empty background list still gives an empty sprite.
PlaceBackground::PlaceBackground(const TextureAtlas& atlas, std::string_view placeId, const SceneryPlan& plan)
    : AbsBackground(atlas) {
    startAmbience(placeId);
    _background = buildLayer(plan.background);
    buildProps(plan.mid);
    if (!plan.foreground.empty())
        _foreground = buildLayer(plan.foreground);
}

void PlaceBackground::update(double dt) {
    for (Mover& mover : _movers)
        mover.update(dt);
}

void PlaceBackground::dispose() {
    // The exchange leaves the member null, so a second call does not stop the sound again.
    if (const auto sound = std::exchange(_sound, nullptr))
        sound->stop();
    _movers.clear();
    AbsBackground::dispose();
}

void PlaceBackground::startAmbience(std::string_view placeId) {
    if (const auto sound = ZqAssetManager::inst().getSound(ambienceOf(placeId)))
        _sound = ZqSoundController::inst().playSound(
            sound, {.volume = G::BACKGROUND_VOLUME, .loops = kAmbienceLoops});
}

std::shared_ptr<Sprite> PlaceBackground::buildLayer(const std::vector<Piece>& pieces) {
    auto layer = std::make_shared<Sprite>();
    for (const Piece& piece : pieces) {
        if (const Texture texture = _atlas->getTexture(piece.key))
            install(layer->add<Image>(texture), piece);
    }
    return layer;
}

void PlaceBackground::buildProps(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        if (const Texture texture = _atlas->getTexture(piece.key)) {
            const auto& prop = _midOjects.emplace_back(std::make_shared<BackgroundObject>(texture));
            install(prop, piece);
            prop->setDepthOffset(piece.depthOffset);
        }
    }
}

// The order matters: anchoring reads the scaled width, and a mover reads it again when it is made,
// so sizing comes first and the motion last. A fixed height replaces the one that scale and
// stretch gave.
void PlaceBackground::install(const std::shared_ptr<Image>& image, const Piece& piece) {
    image->setName(piece.key);
    image->setScaleX(piece.scale);
    image->setScaleY(piece.scale * piece.stretch);
    if (piece.height)
        image->setHeight(*piece.height);

    if (piece.isStrip)
        stretchAcrossStage(*image);
    else
        anchorOnStage(*image, piece);
    image->setY(piece.y);
    image->setRotation(piece.turn * kRadiansPerDegree);

    // The mover shares ownership of the image and keeps the stage width of this moment.
    if (piece.motion)
        _movers.emplace_back(image, *piece.motion, ZqGlobals::stageWidth);
}

} // namespace brenlow
