#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// Milan's canals at sunset. The traffic keeps to the far bank, behind its walkers, and the city's orange
/// tram halts there on the right, where no stall reaches.
class MilanoNavigili final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_MILANO_NAVIGILI;

    explicit MilanoNavigili(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    /// How far left of the stage's right edge the tram's nose stands while it waits at its stop, whose sign
    /// is at its front door.
    static constexpr double kTramStop = 139;

    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "houses-left-side", .anchor = Anchor::Centre, .pivot = Anchor::Right, .x = 102},
                {.key = "houses-right-side", .anchor = Anchor::Centre, .pivot = Anchor::Left, .x = 100},
                {.key = "tram", .anchor = Anchor::Right, .pivot = Anchor::Left, .x = -90, .y = 130,
                 .motion = Motion{.speedX = -28, .circuit = Circuit{.gap = 40, .jitter = 20, .dice = 150},
                                  .halt = Halt{.fromRight = kTramStop, .seconds = 15}}},
                {.key = "red-car", .x = 10, .y = 161,
                 .motion = crossing(100, {.margin = -10, .marginAddsWidth = true, .gap = 300, .jitter = 20, .dice = 150})},
                {.key = "vespa", .x = 190, .y = 155,
                 .motion = crossing(80, {.margin = -10, .marginAddsWidth = true, .gap = 80, .jitter = 20, .dice = 150})},
                {.key = "tram-stop", .anchor = Anchor::Right, .pivot = Anchor::Centre, .x = 12 - kTramStop, .y = 148},
                {.key = "right-side-pavement", .anchor = Anchor::Centre, .pivot = Anchor::Left, .x = 80, .y = 126},
                {.key = "left-side-pavement", .anchor = Anchor::Centre, .pivot = Anchor::Right, .x = 82, .y = 126},
                {.key = "boat", .x = 260, .y = 195,
                 .motion = crossing(30, {.margin = -10, .gap = 80, .gapAddsWidth = true, .jitter = 20, .dice = 150})},
                {.key = "groundcomplete", .anchor = Anchor::Centre, .y = 218},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
