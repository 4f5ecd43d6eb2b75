#pragma once

#include <cmath>
#include <numbers>

namespace brenlow {

/// A curve from (0, 0) to (1, 1).
struct Ease {
    double (*curve)(double t, double parameter);
    double parameter = 0;

    double operator()(double t) const { return curve(t, parameter); }
};

namespace ease {

constexpr Ease powerOut(double power) {
    return {[](double t, double exponent) { return 1 - std::pow(1 - t, exponent); }, power};
}

inline constexpr Ease linear = powerOut(1);
inline constexpr Ease quadOut = powerOut(2);
inline constexpr Ease cubicOut = powerOut(3);
inline constexpr Ease strongOut = powerOut(5);
inline constexpr Ease sineOut{[](double t, double) { return std::sin(t * std::numbers::pi / 2); }};

inline constexpr double kDefaultOvershoot = 1.70158;

/// Goes past its end, further with a larger overshoot, and settles back.
constexpr Ease backOut(double overshoot = kDefaultOvershoot) {
    return {[](double t, double s) { return 1 + (s + 1) * std::pow(t - 1, 3) + s * std::pow(t - 1, 2); },
            overshoot};
}

} // namespace ease

} // namespace brenlow
