#pragma once

#include "engine/drawing_state.h"

#include <cstdint>
#include <string>

namespace pixmora {

// What the line data dialog sets for a line: its end points, thickness,
// method and primitive.
struct LineSettings
{
    NumberOrText x0;
    NumberOrText y0;
    NumberOrText x1;
    std::int16_t y1 = 0;
    std::int16_t lineWidth = 1;
    std::string algoCode = "A3";
    std::string primCode = "P1";
};

// Writes the settings into the drawing state; its working values stay as
// they are.
void SetLine(const LineSettings& line);
// Starts the drawing state afresh, zero-filled as at program start, and
// writes the settings into it.
void SetFreshLine(const LineSettings& line);

} // namespace pixmora
