#pragma once

#include "engine/drawing_state.h"

#include <string>

namespace pixmora {

// Every field of a drawing state as text, doubles to the last bit and each
// number-or-text value with its kind, so that two states compare equal as
// text exactly when they hold the same values.
std::string DescribeDrawingState(const DrawingState& state);

} // namespace pixmora
