/*
 * Describes one place as data and hands it, with the place's id, to the base constructor, which
 * does all the building. The clouds drift in the background layer behind the building, while the
 * three vehicles run in the mid layer, where their baselines of 215, 230 and 235 decide how they
 * stack with the walkers.
 */
#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// The campus, where every game starts: the university across a busy road.
class Corvessi final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_CORVESSI;

    // The plan is made before the base class exists, so plan() has to be static.
    explicit Corvessi(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    // The random waits keep the traffic irregular. The red car re-enters between 301 and 420
    // pixels left of the stage, which at 100 pixels a second keeps its left edge out of sight for
    // about 3 to 4.2 seconds.
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "road-strip", .isStrip = true, .y = 202},
                {.key = "wide-clouds", .x = 70, .y = 34, .motion = crossing(-1)},
                {.key = "cloud-1", .x = 150, .y = 32, .scale = 0.7, .motion = crossing(-2)},
                {.key = "cloud-1", .anchor = Anchor::Right, .x = -40, .y = 24, .motion = crossing(-4)},
                {.key = "buildingcomplete_centre", .anchor = Anchor::Centre},
                {.key = "pavement", .anchor = Anchor::Centre, .y = 204},
            },
            .mid = {
                {.key = "red-car", .x = -40, .y = 230,
                 .motion = crossing(100, {.margin = 100, .gap = 300, .jitter = 20, .dice = 100})},
                {.key = "green-car", .anchor = Anchor::Right, .x = 20, .y = 215,
                 .motion = crossing(-100, {.margin = 100, .gap = 20, .dice = 100})},
                {.key = "vespa", .x = 250, .y = 235,
                 .motion = crossing(80, {.margin = 80, .gap = 80, .jitter = 20, .dice = 200})},
            },
            .foreground = {
                {.key = "light-scale-1", .anchor = Anchor::Right, .x = -2, .y = 70},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
