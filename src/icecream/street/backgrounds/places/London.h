#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// The Embankment after a shower, between the clock tower and the bridge.
class London final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_LONDON;

    explicit London(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky_london", .isStrip = true},
                {.key = "wide-clouds", .x = 30, .y = 80, .motion = crossing(-1)},
                {.key = "cloud-1", .anchor = Anchor::Right, .x = -110, .y = 32, .motion = crossing(-4)},
                {.key = "cloud-2", .x = 170, .y = 36, .motion = crossing(-2)},
                {.key = "london-bridge", .anchor = Anchor::Centre, .x = 60, .y = 56},
                {.key = "ground-strip", .isStrip = true, .y = 189},
                {.key = "ground", .anchor = Anchor::Centre, .y = 164},
                // Westminster stands at the right, well clear of the stall, and the pub on the corner behind it.
                {.key = "big-ben_complete", .anchor = Anchor::Right, .y = 28},
                {.key = "ra-building", .y = 60},
                {.key = "curb-strip", .isStrip = true, .y = 250},
                {.key = "phonebox", .anchor = Anchor::Right, .x = -50, .y = 166},
                {.key = "bus-sign_complete", .x = 14, .y = 157},
            },
            .mid = {
                {.key = "postbox", .anchor = Anchor::Right, .x = -2, .y = 293},
                {.key = "bus", .anchor = Anchor::Right, .x = 90, .y = 260, .motion = crossing(-120)},
            },
            .foreground = {
                {.key = "big-bench", .x = -20, .y = 281},
                {.key = "big-bench", .anchor = Anchor::Right, .x = -38, .y = 284},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
