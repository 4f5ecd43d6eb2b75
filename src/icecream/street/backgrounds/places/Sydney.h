/*
 * Builds the picture list of one street background and gives it to PlaceBackground with the atlas
 * and the place's id. All that is particular to the place sits in plan(); the constructor just
 * forwards.
 */
#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// A harbour beach in sight of the Opera House and the bridge.
class Sydney final : public PlaceBackground {
public:
    // A view owns no characters, so the constant in G has to last as long as the program.
    static constexpr std::string_view kPlaceId = G::LOCATION_SYDNEY;

    explicit Sydney(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    // The man on the fence is the one entry with a depthOffset: his y of 248 is smaller than the
    // 261 of the right fence and the 257 of the right tree. The surfer's crossing sets dice alone
    // and leaves the other options at their defaults.
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "cloud-1", .anchor = Anchor::Right, .x = -6, .y = 18, .motion = crossing(-1)},
                {.key = "cloud-2", .anchor = Anchor::Centre, .x = 52, .y = 32, .motion = crossing(-2)},
                {.key = "sun", .x = 110, .y = 4},
                {.key = "bridge-right", .anchor = Anchor::Centre, .pivot = Anchor::Left, .x = -389, .y = 38},
                {.key = "city_left", .y = 34},
                {.key = "ground", .anchor = Anchor::Centre, .y = 164},
                {.key = "la-opera-left", .x = 345, .y = 76, .scale = 0.85},
                {.key = "surfermove", .anchor = Anchor::Right, .x = -4, .y = 162,
                 .motion = crossing(-30, {.dice = 100})},
                {.key = "man-w-radio", .anchor = Anchor::Centre, .x = 10, .y = 170},
                {.key = "man-w-woman", .anchor = Anchor::Right, .x = -94, .y = 166},
                {.key = "woman-sunbathing", .anchor = Anchor::Right, .x = -158, .y = 204},
            },
            .mid = {
                {.key = "fence_left", .y = 257},
                {.key = "fence_right", .anchor = Anchor::Right, .y = 261},
                {.key = "la-tree", .y = 255},
                {.key = "ra-tree", .anchor = Anchor::Right, .y = 257},
                {.key = "man-on-fence", .anchor = Anchor::Right, .x = -42, .y = 248, .depthOffset = 20000},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
