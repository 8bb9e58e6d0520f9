/*
 * Writes a line's settings straight into the global modGlobals::drawingState, so each call
 * replaces the line set before.
 */
#include "tests/support/engine/line_settings.h"

namespace pixmora {

void SetLine(const LineSettings& line)
{
    DrawingState& state = modGlobals::drawingState;
    state.X0 = line.x0;
    state.Y0 = line.y0;
    state.X1 = line.x1;
    state.Y1 = line.y1;
    state.LineWidth = line.lineWidth;
    state.AlgoCode = line.algoCode;
    state.PrimCode = line.primCode;
}

void SetFreshLine(const LineSettings& line)
{
    // The reset must come first: after SetLine it would wipe the settings.
    modGlobals::drawingState = DrawingState{};
    SetLine(line);
}

} // namespace pixmora
