#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// The Plaza Mayor at noon, where nothing moves but the people.
class Madrid final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_MADRID;

    explicit Madrid(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "ground-strip", .isStrip = true, .y = 224},
                {.key = "madrid_floor", .anchor = Anchor::Centre, .pivot = Anchor::Left, .x = 20, .y = 224},
                {.key = "madrid_floor", .anchor = Anchor::Centre, .pivot = Anchor::Right, .x = 20, .y = 224,
                 .isMirrored = true},
                {.key = "house-complete", .anchor = Anchor::Centre, .x = 20, .y = 27},
                // The lamps keep to the square's open side, clear of the stall and its parasol. They stand
                // evenly spaced, and on the narrowest stage all three are one.
                {.key = "light", .pivot = Anchor::Centre, .x = 364, .y = 135},
                {.key = "light", .anchor = Anchor::Centre, .x = 124, .y = 135},
                {.key = "light", .anchor = Anchor::Right, .pivot = Anchor::Centre, .x = -116, .y = 135},
            },
            .mid = {
                {.key = "statue", .anchor = Anchor::Right, .x = -4, .y = 258},
                {.key = "dancer", .anchor = Anchor::Right, .x = -86, .y = 255},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
