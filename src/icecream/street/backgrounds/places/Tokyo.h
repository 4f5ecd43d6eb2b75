/*
 * Sets out one street background as a background and a foreground group, which the constructor
 * passes on to PlaceBackground. No mid group is given, so that field of the plan keeps its
 * default.
 */
#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// A shrine's terrace in cherry-blossom time, with Fuji across the bay.
class Tokyo final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_TOKYO;

    explicit Tokyo(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    // Two pictures are reused, so replacing either alters several entries. The cloud-2 picture
    // makes all three clouds, at speeds of -1, -2 and -4 given as a plain Motion rather than
    // through crossing(). The figure picture stands once in the background at scale 0.4 and twice
    // in the foreground, where the pair mirrors its offsets, 26 and -26, at the same y of 246;
    // move those two together.
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky_strip", .isStrip = true, .stretch = 1.5},
                {.key = "cloud-2", .anchor = Anchor::Centre, .x = -102, .y = 100,
                 .motion = Motion{.speedX = -1}},
                {.key = "cloud-2", .anchor = Anchor::Right, .x = -124, .y = 74,
                 .motion = Motion{.speedX = -2}},
                {.key = "cloud-2", .anchor = Anchor::Right, .x = -8, .y = 34, .motion = Motion{.speedX = -4}},
                {.key = "ground", .anchor = Anchor::Centre, .y = 190},
                {.key = "mountain", .anchor = Anchor::Centre, .y = 20},
                {.key = "bridge", .anchor = Anchor::Right, .x = -208, .y = 140},
                {.key = "city", .anchor = Anchor::Right, .x = 48, .y = 28},
                {.key = "archway", .x = 350, .y = 128},
                {.key = "cables", .anchor = Anchor::Right, .x = -78, .y = 160},
                {.key = "ra-house", .anchor = Anchor::Right, .x = 30, .y = 26},
                {.key = "la-tree"},
                {.key = "figure", .anchor = Anchor::Right, .x = -158.6, .y = 215, .scale = 0.4},
            },
            .foreground = {
                {.key = "figure", .pivot = Anchor::Centre, .x = 26, .y = 246},
                {.key = "figure", .anchor = Anchor::Right, .pivot = Anchor::Centre, .x = -26, .y = 246},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
