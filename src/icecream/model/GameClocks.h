#pragma once

#include "icecream/model/Scheduler.h"
#include "platform/core/AnimationClock.h"

namespace brenlow {

/// The game's own clocks and the names of its screen groups. It is the base of the flow controller,
/// `IceCreamGame`, and lies this low so that the rules and the screens reach the clocks without knowing it.
class GameClocks {
public:
    // The screen groups, lowest first.
    static constexpr char GROUP_SIM[] = "sim";
    static constexpr char GROUP_GRILL[] = "stockbar";
    static constexpr char GROUP_MENUS[] = "menus";
    static constexpr char GROUP_NAV[] = "nav";
    static constexpr char GROUP_TOP[] = "top";

    static constexpr int FRAME_RATE = 30;

    /// Follows the game's speed and stands still during a pause.
    static AnimationClock& animationClock();
    static Scheduler& scheduler();

    /// Empties both clocks and returns to normal speed, unpaused.
    static void reset();

    /// The factor on every frame's time: 1, or 16 on fast forward.
    static inline double timeScale = 1;
    static inline bool isPaused = false;
};

} // namespace brenlow
