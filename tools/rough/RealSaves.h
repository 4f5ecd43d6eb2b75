#pragma once

#include "harness/TestRuntime.h"

namespace brenlow {

/// The store's file as a well-played season leaves it, at the turning points of that season.
struct RealSaves {
    /// Plays the season, so no other run may be under way.
    RealSaves();

    /// Puts a store's text where a game with that data folder finds it.
    static void install(const TemporaryFolder& home, std::string_view text);

    std::string firstMorning;
    std::string thirdMorning;
    std::string secondMonth;
    std::string lastMorning;
    std::string completed;
};

} // namespace brenlow
