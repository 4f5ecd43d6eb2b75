#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// The Marienplatz on a feast day, with a band and a beer garden. Nothing here moves.
class Munich final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_MUNICH;

    explicit Munich(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky", .isStrip = true},
                {.key = "building_bg", .anchor = Anchor::Centre, .y = 28},
                {.key = "ground", .anchor = Anchor::Centre, .y = 230},
                {.key = "people-1", .anchor = Anchor::Right, .x = -84, .y = 168},
            },
            .mid = {
                // The lamps keep step with the town hall, clear of the stall: between its tower and the maypole,
                // between the maypole and the cathedral, and beyond the cathedral on the widest stages.
                {.key = "light", .anchor = Anchor::Centre, .pivot = Anchor::Centre, .x = 222, .y = 254},
                {.key = "light", .anchor = Anchor::Centre, .pivot = Anchor::Centre, .x = 306, .y = 254},
                {.key = "light", .anchor = Anchor::Centre, .pivot = Anchor::Centre, .x = 420, .y = 254},
                {.key = "beer-girl", .anchor = Anchor::Right, .x = -4, .y = 288},
                {.key = "munich_16-9", .anchor = Anchor::Right, .x = 2, .y = 330},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
