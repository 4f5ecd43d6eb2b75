/*
 * Lays out a place in which only the fog and two clouds move, all leftwards and by the default
 * circuit. The rest is fixed to the stage's left edge, centre or right edge, so a wider stage
 * spreads those groups apart without changing the distances inside one.
 */
#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// A terrace above the Seine on a spring evening, facing the tower and Montmartre.
class Paris final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_PARIS;

    explicit Paris(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    // Order within the background list decides what covers what: the house on the left comes last
    // and so lies over the trees and the railing. The tower and the church are placed by their
    // left edges, 35 and 250 right of the centre, which is 335 and 550 on a stage 600 wide. The
    // key "light" serves all three layers, at scale 0.41, 0.6 and 1, growing towards the front.
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "fog", .x = 120, .y = 100, .motion = crossing(-1)},
                {.key = "cloud-1", .x = 150, .y = 42, .motion = crossing(-2)},
                {.key = "cloud-2", .anchor = Anchor::Right, .x = -90, .y = 38, .motion = crossing(-4)},
                {.key = "city", .anchor = Anchor::Centre, .y = 98},
                {.key = "tower", .anchor = Anchor::Centre, .pivot = Anchor::Left, .x = 35, .y = 30},
                {.key = "church", .anchor = Anchor::Centre, .pivot = Anchor::Left, .x = 250, .y = 58},
                {.key = "ground", .anchor = Anchor::Centre, .y = 226},
                {.key = "la-trees", .x = 70, .y = 122, .scale = 0.76},
                {.key = "railing", .anchor = Anchor::Centre, .y = 189},
                {.key = "light", .anchor = Anchor::Centre, .y = 153, .scale = 0.41},
                {.key = "women", .anchor = Anchor::Right, .x = -128, .y = 174},
                {.key = "house_la", .y = 32},
            },
            .mid = {
                {.key = "artist", .anchor = Anchor::Right, .x = -52, .y = 247},
                {.key = "light", .anchor = Anchor::Right, .x = -112, .y = 254, .scale = 0.6},
            },
            .foreground = {
                {.key = "metro-sign", .anchor = Anchor::Right, .x = 2, .y = 120},
                {.key = "metro_entrance", .anchor = Anchor::Right, .y = 278},
                {.key = "light", .x = -10, .y = 126},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
