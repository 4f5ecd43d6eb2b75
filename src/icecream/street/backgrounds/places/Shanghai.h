/*
 * Lists the scenery of one street background in three groups, background, mid and foreground, and
 * passes it to PlaceBackground at construction. The class itself holds no state and overrides
 * nothing.
 */
#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// The riverside promenade at dusk, facing the towers of Pudong.
class Shanghai final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_SHANGHAI;

    explicit Shanghai(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    // The pillar stands in the foreground twice, once with just its key and once with
    // Anchor::Right and isMirrored, so one picture serves both entries and a new pillar picture
    // changes both. An entry such as "wires" names a key alone and rests wholly on the defaults of
    // the other fields.
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky", .isStrip = true},
                {.key = "cloud-1", .anchor = Anchor::Centre, .x = -42, .y = 56, .motion = crossing(-1)},
                {.key = "cloud-2", .anchor = Anchor::Centre, .x = -76, .y = 88, .motion = crossing(-2)},
                {.key = "cloud-3", .anchor = Anchor::Right, .x = -42, .y = 50, .motion = crossing(-4)},
                {.key = "fog", .anchor = Anchor::Centre, .x = -34, .y = 20},
                {.key = "fog-2", .anchor = Anchor::Right, .y = 100},
                {.key = "city-1", .y = 44},
                {.key = "island", .x = 252, .y = 28},
                {.key = "ground", .anchor = Anchor::Centre, .y = 212},
                {.key = "ra-temple", .x = 745, .y = 84},
                {.key = "wires"},
            },
            .mid = {
                {.key = "geisha", .anchor = Anchor::Right, .x = -72, .y = 270},
                {.key = "bullrush", .x = 14, .y = 270},
            },
            .foreground = {
                {.key = "pillar"},
                {.key = "pillar", .anchor = Anchor::Right, .isMirrored = true},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
