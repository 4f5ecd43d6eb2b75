#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// The Plaza Mayor at noon, where nothing moves but the people.
class Madrid final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_MADRID;

    explicit Madrid(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    /// The middle of the Casa de la Panadería, from the middle of the stage.
    static constexpr double kCasa = 205;
    static constexpr double kCasaInPicture = 185;

    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "ground-strip", .isStrip = true, .y = 224},
                {.key = "madrid_floor", .anchor = Anchor::Centre, .pivot = Anchor::Left, .x = 20, .y = 224},
                {.key = "madrid_floor", .anchor = Anchor::Centre, .pivot = Anchor::Right, .x = 20, .y = 224,
                 .isMirrored = true},
                {.key = "house-complete", .anchor = Anchor::Centre, .x = kCasa - kCasaInPicture, .y = 27},
                // The lamps line the square beyond the Casa, clear of the stall and of its spires.
                {.key = "light", .anchor = Anchor::Centre, .x = kCasa + 125, .y = 135},
                {.key = "light", .anchor = Anchor::Centre, .x = kCasa + 225, .y = 135},
                {.key = "light", .anchor = Anchor::Centre, .x = kCasa + 325, .y = 135},
            },
            .mid = {
                // The bear and its strawberry tree stand before the Casa's door, between its spires.
                {.key = "statue", .anchor = Anchor::Centre, .x = kCasa, .y = 258},
                {.key = "dancer", .anchor = Anchor::Centre, .pivot = Anchor::Left, .x = kCasa + 60, .y = 255},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
