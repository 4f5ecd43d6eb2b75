#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// Red Square under snow, on a night of fireworks.
class Moscow final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_MOSCOW;

    explicit Moscow(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "la-fog", .y = 90, .motion = crossing(-1)},
                {.key = "la-fog", .anchor = Anchor::Right, .y = 60, .motion = crossing(-2)},
                {.key = "fireworks-1", .anchor = Anchor::Centre, .x = -40, .y = 26},
                {.key = "fireworks-2", .x = 46, .y = 20},
                {.key = "fireworks-3", .anchor = Anchor::Centre, .x = 142, .y = 24},
                {.key = "fireworks-4", .anchor = Anchor::Right, .x = 20, .y = 22},
                {.key = "la-city", .y = 30},
                {.key = "ra-city", .anchor = Anchor::Right, .y = 86},
                // The cathedral stands right of the stall beside the Kremlin's clock tower, where nothing hides its
                // domes; on the narrowest stage its tent meets the edge.
                {.key = "ca-palace", .x = 228, .y = 28},
                {.key = "ra-ground", .anchor = Anchor::Right, .x = 2, .y = 226},
                // Beside the cathedral, on the side of the square away from the stall.
                {.key = "light2", .anchor = Anchor::Centre, .x = 150, .y = 164},
                {.key = "light2", .anchor = Anchor::Centre, .x = 204, .y = 164},
            },
            .mid = {
                {.key = "figures", .anchor = Anchor::Right, .x = -76, .y = 254},
                {.key = "light", .x = -16, .y = 284},
                {.key = "light", .anchor = Anchor::Right, .x = 16, .y = 284},
                {.key = "snow-2", .x = 16, .y = 265},
                {.key = "snow-1", .anchor = Anchor::Right, .x = -26, .y = 262},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
