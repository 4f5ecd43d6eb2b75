#pragma once

#include "icecream/street/stall/StaffFigure.h"

namespace brenlow {

class TextureAtlas;

// The people behind the counter, from the "sellerstall" atlas.

/// Scoops, hands over and waves goodbye.
class Seller : public StaffFigure {
public:
    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view SERVE = "serve";
    static constexpr std::string_view GIVE = "give";
    static constexpr std::string_view THANKS = "thanks";
    static constexpr std::string_view CLAP = "clap";

    explicit Seller(const TextureAtlas& atlas);
    void playAnimation(std::string_view event) override;
};

/// Rings up the takings when the queue has been served.
class Cashier : public StaffFigure {
public:
    static constexpr std::string_view ANIMATION_IDLE = "ANIMATION_IDLE";
    static constexpr std::string_view ANIMATION_THANKS = "ANIMATION_THANKS";

    explicit Cashier(const TextureAtlas& atlas);
    void playAnimation(std::string_view event) override;
};

/// Whisks away, whatever happens.
class Assistant : public StaffFigure {
public:
    static constexpr std::string_view ANIMATION_READY = "ANIMATION_READY";

    explicit Assistant(const TextureAtlas& atlas);
    void playAnimation(std::string_view /*event*/) override {}
};

} // namespace brenlow
