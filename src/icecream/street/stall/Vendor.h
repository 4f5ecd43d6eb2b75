#pragma once

#include "icecream/street/IDepthSortable.h"
#include "icecream/street/stall/StallEvents.h"
#include "platform/display/Sprite.h"

namespace brenlow {

class StaffFigure;
class TextureAtlas;

/// The stall, or the van, with today's staff and everything that has been bought. The origin is on its base
/// line.
class Vendor : public Sprite, public IDepthSortable, public StallEvents {
public:
    /// `atlas` is "sellerstall". The stall stands just behind the lane that is `laneOffset` above the stage's
    /// bottom, and opens by itself two seconds later.
    Vendor(const TextureAtlas& atlas, double x, double laneOffset);

    /// Hands one of the `StallEvents` to the staff.
    void playAnimation(std::string_view event);
    /// The clocks do all the moving.
    void update(double /*dt*/) {}

    /// Also sets the depth.
    void setY(double y) override;
    std::int32_t renderDepth() const override { return _renderDepth; }
    void setRenderDepth(std::int32_t depth) override { _renderDepth = depth; }

private:
    /// From back to front.
    std::vector<std::shared_ptr<StaffFigure>> _staff;
    std::int32_t _renderDepth = 0;
};

} // namespace brenlow
