#pragma once

#include "engine/number_or_text.h"

#include <cstdint>
#include <string>

namespace pixmora {

// The settings of the line to draw and the engine's working values. The line
// data dialog writes the settings, the engine reads them and keeps its working
// values here while it draws; every part reads and writes the fields directly.
struct DrawingState
{
    // Settings.
    NumberOrText X0;            // x of the start point
    NumberOrText Y0;            // y of the start point, upwards from the bottom edge
    NumberOrText X1;            // x of the end point
    std::int16_t Y1 = 0;        // y of the end point
    std::int16_t LineWidth = 0; // thickness in pixels, 1 to 15 through the dialog
    std::string AlgoCode;       // "A1" Simple, "A2" DDA, "A3" Bresenham
    std::string PrimCode;       // "P1" pixel replication, "P2" rectangular pen

    // Working values, kept from one line to the next. The integers are 64-bit
    // so that no line whose points lie in -32768..32767 overflows them.
    double DX = 0.0;         // X1 - X0
    std::int64_t DY = 0;     // Y1 - Y0, rounded halves to even
    double M = 0.0;          // slope DY / DX
    NumberOrText CurX;       // x of the current point
    std::int64_t CurY = 0;   // y of the current point
    std::int64_t StepNo = 0; // step counter of the DDA
};

// Fills the settings with the start-up line (0,0)-(100,100), thickness 1,
// Bresenham's method and pixel replication. Working values are left alone.
void SetDefaults();

namespace modGlobals {
// The one drawing state of the program, from start to end.
extern DrawingState drawingState;
} // namespace modGlobals

} // namespace pixmora
