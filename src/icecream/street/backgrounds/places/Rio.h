/*
 * Supplies the pictures of one street background and leaves their handling to PlaceBackground,
 * which receives the atlas, the place's id and the finished plan. Nothing is kept here: the list
 * is built anew for each Rio.
 */
#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// The wave-patterned promenade between Corcovado and the Sugarloaf.
class Rio final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_RIO;

    explicit Rio(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    // The cable car and its cables belong together. Its speeds of 3 across and -1.1 down make a
    // slope of atan(1.1 / 3), about 20.1 degrees, which matches the cables' turn of -20. Both hang
    // from Anchor::Right with their pivot at Anchor::Left, so change the turn, the speeds or the
    // offsets of one only with the other.
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true, .stretch = 1.2},
                {.key = "cloud-1", .anchor = Anchor::Right, .x = -72, .y = 32, .motion = crossing(-1)},
                {.key = "clouds-2", .anchor = Anchor::Centre, .x = 11, .y = 84, .motion = crossing(-2)},
                {.key = "islandsmerged", .anchor = Anchor::Centre, .y = 130},
                {.key = "god", .anchor = Anchor::Centre, .x = 102, .y = 14},
                {.key = "small-hill", .anchor = Anchor::Right, .x = -122, .y = 128},
                {.key = "ra-big-hill", .anchor = Anchor::Right, .y = 60},
                {.key = "cables", .anchor = Anchor::Right, .pivot = Anchor::Left, .x = -205, .y = 132, .turn = -20},
                {.key = "cable_car_merged", .anchor = Anchor::Right, .pivot = Anchor::Left, .x = -180, .y = 116.3,
                 .motion = Motion{.speedX = 3, .speedY = -1.1}},
                {.key = "la-treemerged", .y = 10},
                {.key = "ground", .anchor = Anchor::Centre, .y = 216},
                {.key = "woman-leaning", .x = 34, .y = 180},
                {.key = "man", .anchor = Anchor::Right, .x = -140, .y = 158},
                {.key = "3-women", .anchor = Anchor::Right, .x = -26, .y = 143},
            },
            .mid = {
                {.key = "la-flowers", .y = 340},
                {.key = "ra-flowers", .anchor = Anchor::Right, .y = 340},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
