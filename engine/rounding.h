#pragma once

#include <cmath>
#include <cstdint>

namespace pixmora {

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

namespace rounding {

// From 2^52 up a double has no bits left for a fraction: every value is whole.
inline constexpr double kAllWhole = 4503599627370496.0; // 2^52

// Why the rounding below is exact in every floating-point rounding mode: no
// step of it rounds. For |value| < 2^52 the conversion to an integer truncates
// towards zero whatever the mode and fits; converting that integer back is
// exact; and value - truncated is exact, because the difference consists of
// the bits of value below its units, which value itself holds. What is left
// are comparisons of that fraction with 0.5 and integer arithmetic, computed
// as flags rather than branches, since for most slopes whether a y rounds up
// changes from one column to the next and no branch predictor could guess it.

// The step, 0 or one away from zero, that takes `truncated` (value truncated
// towards zero) to value rounded halves to even, given value's fraction.
inline std::int64_t HalfEvenStep(double value, std::int64_t truncated, double fraction)
{
    const double distance = std::fabs(fraction);
    const bool odd = (truncated & 1) != 0;
    const bool away = (distance > 0.5) | ((distance == 0.5) & odd);
    const std::int64_t direction = value < 0.0 ? -1 : 1;
    return away ? direction : 0;
}

} // namespace rounding

// Rounds to the nearest integer, a value exactly halfway going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever the floating-point
// rounding mode. Not-a-number and infinities come back unchanged.
inline double RoundHalfEven(double value)
{
    if (!(std::fabs(value) < rounding::kAllWhole)) {
        return value; // whole already, infinite or not a number
    }
    const auto truncated = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(truncated);
    if (fraction == 0.0) {
        return value; // whole already; keeps the sign of -0
    }
    return static_cast<double>(truncated + rounding::HalfEvenStep(value, truncated, fraction));
}

// ToInt64(RoundHalfEven(value)), without the detour through a double: the
// engine rounds every y of a line this way.
inline std::int64_t RoundToInt64(double value)
{
    if (!(std::fabs(value) < rounding::kAllWhole)) {
        return ToInt64(value);
    }
    const auto truncated = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(truncated);
    // Whole values, such as every decision value of Bresenham's method, leave
    // here without waiting for the comparisons.
    if (fraction == 0.0) {
        return truncated;
    }
    return truncated + rounding::HalfEvenStep(value, truncated, fraction);
}

} // namespace pixmora
