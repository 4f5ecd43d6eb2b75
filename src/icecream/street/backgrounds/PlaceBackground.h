#pragma once

#include "icecream/model/G.h"
#include "icecream/street/backgrounds/AbsBackground.h"
#include "icecream/street/backgrounds/Mover.h"

namespace brenlow {

class Image;
class ZqSoundObject;

/// Builds a place's scenery from its plan, keeps it moving and plays its ambience. A piece that the atlas
/// lacks is reported and left out.
class PlaceBackground : public AbsBackground {
public:
    PlaceBackground(const TextureAtlas& atlas, std::string_view placeId, const SceneryPlan& plan);

    void update(double dt) override;
    void dispose() override;

private:
    void startAmbience(std::string_view placeId);
    std::shared_ptr<Sprite> buildLayer(const std::vector<Piece>& pieces);
    void buildProps(const std::vector<Piece>& pieces);
    void install(const std::shared_ptr<Image>& image, const Piece& piece);

    std::shared_ptr<ZqSoundObject> _sound;
    std::vector<Mover> _movers;
};

} // namespace brenlow
