/*
 * Writes a drawing state out one labelled field to a line, passing number-or-text values through a
 * helper that puts their kind first.
 */
#include "tests/support/drawing_state_description.h"

#include <sstream>

namespace pixmora {
namespace {

std::string Describe(const NumberOrText& value)
{
    if (value.IsEmpty()) {
        return "empty";
    }
    std::ostringstream out;
    if (value.IsText()) {
        out << "text \"" << value.ToText() << '"';
    } else {
        // Hex keeps every bit: 0.1 + 0.2 and 0.3 would both print as 0.3 at the default six
        // digits.
        out << "number " << std::hexfloat << *value.ToNumber();
    }
    return out.str();
}

} // namespace

std::string DescribeDrawingState(const DrawingState& state)
{
    std::ostringstream out;
    // Describe formats in a stream of its own, so its hexfloat does not carry over into the fields
    // here.
    out << "X0 " << Describe(state.X0) << "\nY0 " << Describe(state.Y0) << "\nX1 "
        << Describe(state.X1) << "\nY1 " << state.Y1 << "\nLineWidth " << state.LineWidth
        << "\nAlgoCode \"" << state.AlgoCode << "\"\nPrimCode \"" << state.PrimCode << '"'
        << "\nDX " << std::hexfloat << state.DX << "\nDY " << state.DY << "\nM " << state.M
        << std::defaultfloat << "\nCurX " << Describe(state.CurX) << "\nCurY " << state.CurY
        << "\nStepNo " << state.StepNo << '\n';
    return out.str();
}

} // namespace pixmora
