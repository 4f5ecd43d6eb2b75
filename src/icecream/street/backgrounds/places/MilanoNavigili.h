#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// Milan's canals at sunset. The traffic keeps to the far bank, behind its walkers.
class MilanoNavigili final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_MILANO_NAVIGILI;

    explicit MilanoNavigili(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "houses-left-side", .anchor = Anchor::Centre, .pivot = Anchor::Right, .x = 102},
                {.key = "houses-right-side", .anchor = Anchor::Centre, .pivot = Anchor::Left, .x = 100},
                {.key = "red-car", .x = 10, .y = 161,
                 .motion = crossing(100, {.margin = -10, .marginAddsWidth = true, .gap = 300, .jitter = 20, .dice = 150})},
                {.key = "vespa", .x = 190, .y = 155,
                 .motion = crossing(80, {.margin = -10, .marginAddsWidth = true, .gap = 80, .jitter = 20, .dice = 150})},
                {.key = "right-side-pavement", .anchor = Anchor::Centre, .pivot = Anchor::Left, .x = 80, .y = 126},
                {.key = "left-side-pavement", .anchor = Anchor::Centre, .pivot = Anchor::Right, .x = 82, .y = 126},
                {.key = "boat", .x = 260, .y = 195,
                 .motion = crossing(30, {.margin = -10, .gap = 80, .gapAddsWidth = true, .jitter = 20, .dice = 150})},
                {.key = "groundcomplete", .anchor = Anchor::Centre, .y = 218},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
