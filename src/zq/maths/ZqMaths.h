/*
 * Holds angle constants and two functions that take degrees.
 */
#pragma once

#include "platform/core/Geometry.h"

#include <cmath>
#include <numbers>

/// Angles.
namespace brenlow::ZqMaths {

inline constexpr double PI = std::numbers::pi;
inline constexpr double TO_RADIANS = PI / 180;
inline constexpr double TO_DEGREES = 180 / PI;
inline constexpr double RAD_90 = PI / 2;
inline constexpr double RAD_180 = PI;
inline constexpr double RAD_360 = 2 * PI;

/// The unit vector at that angle.
inline Point angle2Velocity(double degrees) {
    return {std::cos(degrees * TO_RADIANS), std::sin(degrees * TO_RADIANS)};
}

/// The same direction in [0, 360).
inline double degFromRot(double degrees) {
    // The remainder keeps its sign, so -90 stays -90 and becomes 270. For a tiny negative one,
    // adding 360 can round to exactly 360, which the second fmod() turns into 0.
    const double rest = std::fmod(degrees, 360);
    return rest < 0 ? std::fmod(rest + 360, 360) : rest;
}

} // namespace brenlow::ZqMaths
