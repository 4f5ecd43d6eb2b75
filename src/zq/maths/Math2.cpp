/*
 * Draws random numbers from the runtime's source and turns reals into rounded or whole numbers.
 */
#include "zq/maths/Math2.h"

#include "platform/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brenlow::Math2 {

int randomInt(int n) {
    // The sum in randomNumber can round up to 1 + n.
    return std::min(toInt(randomNumber(n)), std::max(n, 1));
}

double randomNumber(double n) {
    return 1 + runtime().random().next() * n;
}

// For 1.25 and 1 place, 12.5 + 0.5 is 13, which gives 1.3.
double roundDecimal(double value, int places) {
    const double factor = std::pow(10, places);
    return std::floor(value * factor + 0.5) / factor;
}

int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because casting a double outside the range of int is undefined.
    return std::isfinite(value) ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()))
                                : 0;
}

int abs(double value) {
    return toInt(std::fabs(value));
}

} // namespace brenlow::Math2
