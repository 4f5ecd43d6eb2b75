#pragma once

#include <cmath>

namespace brenlow {

/// Money is reckoned to the cent. Sums of cents in floating point miss by a hair, so every test of money
/// rounds to the cent first, and whatever one test allows, the next test of the same sums allows too.
namespace money {

/// To the nearest cent, halves away from zero, as the texts of money show it. An amount that misses a half
/// by a hair of floating point, as 1.005 does, counts as the half; none comes out as minus zero.
inline double toCent(double amount) {
    constexpr double kHairsInACent = 1e6;
    const double cents = std::round(std::round(amount * 100 * kHairsInACent) / kHairsInACent);
    return cents / 100 + 0.0;
}

/// Whether `cash` pays `bill`, to the cent: as their texts show them.
inline bool covers(double cash, double bill) {
    return toCent(cash) >= toCent(bill);
}

/// Below zero by a cent or more, which no sum of money can be that the rules let through.
inline bool isBelowZero(double amount) {
    return !covers(amount, 0);
}

/// Above `limit` by a cent or more.
inline bool isAbove(double amount, double limit) {
    return !covers(limit, amount);
}

/// Nothing, to the cent.
inline bool isNothing(double amount) {
    return toCent(amount) == 0;
}

} // namespace money

} // namespace brenlow
