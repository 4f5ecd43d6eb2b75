#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// The waterfront in autumn, across the harbour from Manhattan and the statue.
class Newyork final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_NEW_YORK;

    explicit Newyork(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "cloud-1", .x = 20, .y = 37, .motion = crossing(-1)},
                {.key = "cloud-2", .anchor = Anchor::Centre, .x = 90, .y = 40, .motion = crossing(-2)},
                {.key = "cloud-3", .anchor = Anchor::Centre, .x = 140, .y = 76, .motion = crossing(-2)},
                {.key = "cloud-4", .anchor = Anchor::Right, .x = -20, .y = 36, .motion = crossing(-3)},
                {.key = "heli", .anchor = Anchor::Centre, .x = 90, .y = 52,
                 .motion = crossing(40, {.margin = -10, .gapAddsWidth = true})},
                {.key = "sea-strip", .isStrip = true, .y = 156},
                // Manhattan and the bridge keep to the right, the statue's island in open water between the
                // bridge and the house, whatever the width. Midtown runs on to the left on a wide stage.
                {.key = "bridge_city", .anchor = Anchor::Right, .x = -80, .y = 30},
                {.key = "city-1", .anchor = Anchor::Right, .x = -528, .y = 74},
                {.key = "city-1", .anchor = Anchor::Right, .x = -690, .y = 86, .scale = 0.86, .isMirrored = true},
                {.key = "statue-of-liberty", .anchor = Anchor::Right, .x = -81, .y = 109},
                {.key = "ra_house", .anchor = Anchor::Right, .y = 34},
                {.key = "ground", .anchor = Anchor::Centre, .y = 184},
                {.key = "railing", .anchor = Anchor::Centre, .y = 168},
                {.key = "la-tree", .y = 76},
                // The busker plays outside the deli, clear of the harbour and of its sign.
                {.key = "musician", .anchor = Anchor::Right, .x = -2, .y = 141},
            },
            .mid = {
                {.key = "crosswalk_sign", .anchor = Anchor::Right, .x = -34, .y = 260},
                {.key = "postbox", .anchor = Anchor::Right, .x = -10, .y = 260},
                {.key = "hydrant", .anchor = Anchor::Right, .x = -56, .y = 258},
                {.key = "ra-flowers", .anchor = Anchor::Right, .x = 6, .y = 322},
                {.key = "la-flowers", .x = -6, .y = 322},
                {.key = "cab", .anchor = Anchor::Right, .x = -40, .y = 225, .motion = crossing(-120)},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
