#pragma once

#include "icecream/model/G.h"
#include "icecream/street/characters/ICharacter.h"
#include "platform/display/Sprite.h"

namespace brenlow {

class TextureAtlas;
class ZqAnimatedSprite;

/// The prefixes of one layer's frames.
struct FigureFrames {
    std::string walk;
    std::string idle;
    /// Empty for a layer that just walks on when there is an ice cream to carry.
    std::string iceCream;
};

/// One layer of a figure, such as its hair.
struct FigurePart {
    FigureFrames frames;
    double idleRate = G::ANIMATION_RATE;
    /// To the right of the first part's corner.
    double shift = 0;
    /// Legs and shoes are placed by their bottom edge instead.
    bool isGrounded = false;
};

/// A person made of a shadow and layers that animate in step. The origin is on the ground between the feet.
class Figure : public Sprite, public ICharacter {
public:
    /// Restarts every layer, also when the figure shows that animation already. An unknown name changes
    /// nothing.
    void playAnimation(std::string_view name) override;

    double scaleX() const override { return Sprite::scaleX(); }
    void setScaleX(double scale) override { Sprite::setScaleX(scale); }
    double scaleY() const override { return Sprite::scaleY(); }
    void setScaleY(double scale) override { Sprite::setScaleY(scale); }

protected:
    /// `parts` go from back to front; the first is centred on the origin. The figure walks at once.
    Figure(const TextureAtlas& atlas, Point shadowCorner, const std::vector<FigurePart>& parts);

private:
    struct Layer {
        std::shared_ptr<ZqAnimatedSprite> sprite;
        bool carriesIceCream;
    };

    ZqAnimatedSprite& addLayer(const TextureAtlas& atlas, const FigurePart& part);

    std::vector<Layer> _layers;
};

} // namespace brenlow
