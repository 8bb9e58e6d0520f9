#pragma once

#include <cmath>
#include <cstdint>

namespace pixmora::fuzz {

// The range rule of the line's points and of ReadInteger16, stated apart from
// the engine's bounds so that a wrong bound there is found: a number lies in
// the range when the whole numbers next to it, below and above (itself when
// it is whole), both come back unchanged through a signed 16-bit integer.
inline bool FitsSixteenBits(double number)
{
    // Far outside the range, and not-a-number and infinities, a whole number
    // next to it would not even fit the 32 bits it is looked at in.
    if (!(std::fabs(number) < 1e9)) {
        return false;
    }
    const auto below = static_cast<std::int32_t>(std::floor(number));
    const auto above = static_cast<std::int32_t>(std::ceil(number));
    // From C++20 on a narrowing integer conversion wraps around, so a number
    // beyond 16 bits comes back as another.
    return static_cast<std::int16_t>(below) == below && static_cast<std::int16_t>(above) == above;
}

} // namespace pixmora::fuzz
