#pragma once

#include <string_view>

namespace brenlow {

/// What can happen at the stall. It is a base of `Vendor`, so that the staff know the names without knowing
/// it.
struct StallEvents {
    /// The stall opens or closes, or turns its whole queue away.
    static constexpr std::string_view ANIMATION_START = "animation_start";
    static constexpr std::string_view ANIMATION_SERVE_START = "animation_serve";
    static constexpr std::string_view ANIMATION_GIVE_ICECREAM = "animation_give_ice";
    /// Nobody is left to serve.
    static constexpr std::string_view ANIMATION_THANKS = "animation_thanks";
};

} // namespace brenlow
