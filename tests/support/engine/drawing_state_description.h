#pragma once

#include "engine/drawing_state.h"

#include <string>

namespace pixmora {

// The fields of a drawing state as text, one per line: every double as the
// shortest text that reads back as it (a not-a-number with its bits), each
// number-or-text value with its kind and each text with its bytes made
// Printable, so that two states compare equal as text exactly when they hold
// the same values, and a state that breaks a rule can be shown.
std::string DescribeDrawingState(const DrawingState& state);
// The settings alone, X0 to PrimCode: what the dialog and SetDefaults write.
std::string DescribeSettings(const DrawingState& state);
// The working values alone, DX to StepNo: what the engine writes as it draws.
std::string DescribeWorkingValues(const DrawingState& state);

} // namespace pixmora
