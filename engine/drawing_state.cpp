/*
 * Defines the shared drawing state, whose method code is empty, so that DrawLine draws nothing,
 * until settings are written.
 */
#include "engine/drawing_state.h"

namespace pixmora {

namespace modGlobals {
DrawingState drawingState;
} // namespace modGlobals

void SetDefaults()
{
    DrawingState& state = modGlobals::drawingState;
    state.X0 = 0.0;
    state.Y0 = 0.0;
    state.X1 = 100.0;
    state.Y1 = 100;
    state.LineWidth = 1;
    state.AlgoCode = "A3";
    state.PrimCode = "P1";
}

} // namespace pixmora
