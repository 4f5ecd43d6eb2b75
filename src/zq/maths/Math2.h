#pragma once

/// Draws from the runtime's random source, and rounding.
namespace brenlow::Math2 {

/// A whole number from 1 to `n`, each equally likely.
int randomInt(int n);
/// A real in [1, 1 + n).
double randomNumber(double n);

/// Rounds to `places` decimals. Halves go up, so -2.5 becomes -2.
double roundDecimal(double value, int places);
/// Cuts toward zero. Unlike a cast it is safe for any value: it stops at the ends of the range, and what is
/// not finite gives 0.
int toInt(double value);
/// The size of the value's whole part.
int abs(double value);

} // namespace brenlow::Math2
