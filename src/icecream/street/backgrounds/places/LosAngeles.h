#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// A boulevard under the hills, roped off for a premiere.
class LosAngeles final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_LOSANGELES;

    explicit LosAngeles(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "hollywood"},
                {.key = "road-strip", .isStrip = true, .y = 202, .height = 75},
                {.key = "houses-right-side", .anchor = Anchor::Right, .y = 100},
                // The cinema stands right of the stall, its tower and its sign in sight at every width.
                {.key = "theatre", .x = 310},
                {.key = "floor2", .anchor = Anchor::Centre, .y = 236},
                {.key = "yellow-cab", .anchor = Anchor::Centre, .x = 22, .y = 186,
                 .motion = crossing(120, {.margin = 0, .gapAddsWidth = true, .dice = 200})},
                {.key = "ropes", .anchor = Anchor::Centre, .y = 216},
            },
            .mid = {
                // A pair at the end of the boulevard, well clear of the stall.
                {.key = "ca-palm-tree", .anchor = Anchor::Right, .x = -62, .y = 258},
                {.key = "ca-palm-tree", .anchor = Anchor::Right, .x = 16, .y = 258},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
