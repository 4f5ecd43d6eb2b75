#pragma once

#include "icecream/street/backgrounds/PlaceBackground.h"

namespace brenlow {

/// A quay across the harbour from the Gateway of India.
class Mumbai final : public PlaceBackground {
public:
    static constexpr std::string_view kPlaceId = G::LOCATION_MUMBAI;

    explicit Mumbai(const TextureAtlas& atlas) : PlaceBackground(atlas, kPlaceId, plan()) {}

private:
    /// The middle of the Gateway of India on the stage, and in its picture.
    static constexpr double kGateway = 458;
    static constexpr double kGatewayInPicture = 194;
    static constexpr double kGatewayOnTheDock = 464;

    static SceneryPlan plan() {
        // clang-format off
        return {
            .background = {
                {.key = "sky-strip", .isStrip = true},
                {.key = "cloud-1", .anchor = Anchor::Right, .x = -66, .y = 44, .motion = crossing(-1)},
                {.key = "cloud-2", .x = 66, .y = 42, .motion = crossing(-2)},
                {.key = "cloud-2", .anchor = Anchor::Centre, .x = 14, .y = 34, .motion = crossing(-4)},
                {.key = "city2", .anchor = Anchor::Centre, .x = -245, .y = 116},
                {.key = "city2", .anchor = Anchor::Centre, .x = 245, .y = 116},
                // The sun rises behind the Gateway, which stands right of the stall at every width.
                {.key = "sun", .pivot = Anchor::Centre, .x = kGateway, .y = 24},
                {.key = "sunshine", .pivot = Anchor::Centre, .x = kGateway},
                {.key = "lineartbuilding_left", .y = 32},
                // The hotel beyond the Gateway, seen once the stage is wide enough.
                {.key = "palace2", .x = kGateway + 90, .y = 42},
                {.key = "corvessi_building_centre", .x = kGateway - kGatewayInPicture, .y = 60},
                // The Gateway's steps and its gold on the water.
                {.key = "dock-centre", .x = kGateway - kGatewayOnTheDock, .y = 170},
                {.key = "ground-1", .anchor = Anchor::Centre, .y = 232},
                {.key = "levitating-dude-shadow", .anchor = Anchor::Right, .x = 11, .y = 266},
            },
            .mid = {
                // At the edge of the stage, where his balloons hide little of the Gateway.
                {.key = "levitating-dude", .anchor = Anchor::Right, .x = 20, .y = 260, .depthOffset = 25,
                 .motion = Motion{.speedY = 2, .bob = Bob{.top = 253, .bottom = 263}}},
                {.key = "boat", .anchor = Anchor::Right, .x = -80, .y = 234, .motion = crossing(-1)},
                {.key = "ship-1", .anchor = Anchor::Centre, .x = 96, .y = 244, .motion = crossing(-3)},
                {.key = "ship-2", .x = 4, .y = 235, .isMirrored = true,
                 .motion = crossing(5, {.marginAddsWidth = true})},
            },
        };
        // clang-format on
    }
};

} // namespace brenlow
