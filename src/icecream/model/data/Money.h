#pragma once

#include <cmath>

namespace brenlow {

/// Money is reckoned to the cent. Sums of cents in floating point miss by a hair, so every test of money
/// rounds to the cent first, and whatever one test allows, the next test of the same sums allows too.
namespace money {

/// Whether `cash` pays `bill`, to the cent.
inline bool covers(double cash, double bill) {
    return std::round((cash - bill) * 100) >= 0;
}

/// Below zero by a cent or more, which no sum of money can be that the rules let through.
inline bool isBelowZero(double amount) {
    return !covers(amount, 0);
}

/// Above `limit` by a cent or more.
inline bool isAbove(double amount, double limit) {
    return !covers(limit, amount);
}

} // namespace money

} // namespace brenlow
