/*
 * Stacks animated layers over a shadow and keeps them on the same animation. The constructor loads
 * the layers through addLayer, which records them in _layers, and playAnimation later goes through
 * that list.
 */
#include "icecream/street/characters/Figure.h"

#include "icecream/model/GameClocks.h"
#include "icecream/simulation/Customer.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "zq/display/ZqAnimatedSprite.h"

#include <cmath>

namespace brenlow {

namespace {

/// Where a grounded part's bottom edge lies.
constexpr double kSoleY = -1;

} // namespace

// `parts` must not be empty, as the first part is read unchecked and fixes the corner for the
// others.
Figure::Figure(const TextureAtlas& atlas, Point shadowCorner, const std::vector<FigurePart>& parts) {
    add<Image>(atlas.getTexture("generic_shadow"))->setPosition(shadowCorner);

    ZqAnimatedSprite& body = addLayer(atlas, parts.front());
    body.setPosition(-body.width() / 2, -body.height());

    // Whole pixels for the other layers: a body 37 wide stands at x = -18.5, and they start from
    // -18.
    const Point corner{std::trunc(body.x()), std::trunc(body.y())};
    for (auto part = parts.begin() + 1; part != parts.end(); ++part) {
        ZqAnimatedSprite& layer = addLayer(atlas, *part);
        // A grounded layer 30 high gets y = -31, which puts its bottom edge at -1.
        layer.setPosition(corner.x + part->shift, part->isGrounded ? kSoleY - layer.height() : corner.y);
    }
    Figure::playAnimation(Customer::kAnimationWalk);
}

ZqAnimatedSprite& Figure::addLayer(const TextureAtlas& atlas, const FigurePart& part) {
    const FigureFrames& frames = part.frames;
    auto sprite = add<ZqAnimatedSprite>(&GameClocks::animationClock());
    sprite->addAnimation(Customer::kAnimationWalk, atlas.getTextures(frames.walk), G::ANIMATION_RATE);
    sprite->addAnimation(Customer::kAnimationIdle, atlas.getTextures(frames.idle), part.idleRate);
    const bool carriesIceCream = !frames.iceCream.empty();
    if (carriesIceCream)
        sprite->addAnimation(Customer::kAnimationWalkIcecream, atlas.getTextures(frames.iceCream),
                             G::ANIMATION_RATE);
    // The reference is to the sprite, not to its Layer, so it stays valid when _layers grows and
    // moves its elements.
    return *_layers.emplace_back(Layer{std::move(sprite), carriesIceCream}).sprite;
}

void Figure::playAnimation(std::string_view name) {
    for (const Layer& layer : _layers) {
        // Such a layer never had the ice cream animation added, so it gets the plain walk instead.
        const bool justWalks = name == Customer::kAnimationWalkIcecream && !layer.carriesIceCream;
        layer.sprite->playAnimation(justWalks ? Customer::kAnimationWalk : name);
    }
}

} // namespace brenlow
