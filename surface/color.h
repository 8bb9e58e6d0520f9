#pragma once

#include <cstdint>

namespace pixmora {

// A colour as the program stores it: &H00BBGGRR, red in the low byte, blue in
// the third. The top byte is 0; what shows a colour leaves it unread.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x00000000;
inline constexpr Color kWhite = 0x00FFFFFF;
inline constexpr Color kLightGrey = 0x00E0E0E0;

constexpr Color RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Color{red} | (Color{green} << 8) | (Color{blue} << 16);
}

constexpr std::uint8_t RedOf(Color color)
{
    return static_cast<std::uint8_t>(color & 0xFF);
}
constexpr std::uint8_t GreenOf(Color color)
{
    return static_cast<std::uint8_t>((color >> 8) & 0xFF);
}
constexpr std::uint8_t BlueOf(Color color)
{
    return static_cast<std::uint8_t>((color >> 16) & 0xFF);
}

} // namespace pixmora
