#pragma once

#include <cmath>
#include <cstdint>

namespace pixmora {

// Rounds to the nearest integer, a value exactly halfway going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever the floating-point
// rounding mode. Not-a-number and infinities come back unchanged.
inline double RoundHalfEven(double value)
{
    if (!std::isfinite(value)) {
        return value;
    }
    const double lower = std::floor(value);
    const double fraction = value - lower; // exact: both lie in the same binade or below
    if (fraction > 0.5) {
        return lower + 1.0;
    }
    if (fraction < 0.5) {
        return lower;
    }
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// Converts a whole number to a 64-bit integer. The engine only converts values
// bounded by the range of the line's points (well below 2^53); anything beyond
// +-2^62, and not-a-number, is held at that limit or 0 instead of being
// converted with undefined behaviour.
inline std::int64_t ToInt64(double whole)
{
    constexpr double kLimit = 4611686018427387904.0; // 2^62
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= kLimit) {
        return std::int64_t{1} << 62;
    }
    if (whole <= -kLimit) {
        return -(std::int64_t{1} << 62);
    }
    return static_cast<std::int64_t>(whole);
}

} // namespace pixmora
