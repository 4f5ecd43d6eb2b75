/*
 * Describes a street background as data: plan() lists the pictures, and the constructor hands that
 * list to PlaceBackground together with the atlas and the place's id. The class adds no state or
 * behaviour of its own, so a change of scenery is a change of the list.
 */
#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// Milan's cathedral square, between the Galleria's arch and the marble spires.
class PiazzaDuomo final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_PIAZZA_DUOMO;

    explicit PiazzaDuomo(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    // Static, since it runs to make an argument for the base constructor, before the object
    // exists. Designated initialisers must follow the field order of their struct, and a field
    // left out keeps its default. The cloud-1 picture serves twice, the second time at scale 0.6
    // and with crossing(-4) instead of crossing(-1).
    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "cloud-1", .x = 130, .y = 44, .motion = crossing(-1)},
                {.key = "cloud-2", .anchor = Anchor::Right, .x = -50, .y = 38, .motion = crossing(-2)},
                {.key = "cloud-1", .x = -20, .y = 34, .scale = 0.6, .motion = crossing(-4)},
                {.key = "ground-strip", .isStrip = true, .y = 214},
                {.key = "city-silhouette", .y = 60},
                {.key = "houses", .anchor = Anchor::Centre, .y = 120},
                {.key = "la-gallery", .x = 604, .y = 43},
                {.key = "ra-cathedral", .x = 344, .y = 29},
            },
            .mid = {
                {.key = "red-car", .x = 70, .y = 250,
                 .motion = crossing(100, {.margin = -10, .marginAddsWidth = true, .gap = 300, .jitter = 20, .dice = 100})},
                {.key = "vespa", .x = 290, .y = 240,
                 .motion = crossing(80, {.margin = -10, .marginAddsWidth = true, .gap = 80, .jitter = 20, .dice = 100})},
                {.key = "ra-house", .anchor = Anchor::Right, .x = 1, .y = 260},
                {.key = "signpost", .anchor = Anchor::Right, .x = -30, .y = 288},
                {.key = "3-men", .x = 6, .y = 252},
                {.key = "light", .x = 340, .y = 252},
                {.key = "couple", .anchor = Anchor::Right, .x = -84, .y = 255},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
