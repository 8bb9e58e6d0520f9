/*
 * Turns a drawing state into lines of text, each a field's name and its value. The Describe
 * overloads write the values whose plain stream output would lose digits or kind, and
 * DescribeDrawingState joins the settings and the working values, in that order.
 */
#include "tests/support/engine/drawing_state_description.h"

#include "tests/support/engine/printable.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>

namespace pixmora {
namespace {

std::string Describe(double number)
{
    // Written as plain "nan", two not-a-numbers with different bits would look equal, so the bits
    // go out as 16 hex digits.
    if (std::isnan(number)) {
        std::array<char, 40> text{};
        std::snprintf(text.data(), text.size(), "nan(0x%016llx)",
                      static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(number)));
        return text.data();
    }
    // The shortest form of a double takes at most 24 characters, so it fits. to_chars writes no
    // terminator, hence the length taken from result.ptr. 0.1 gives "0.1" and negative zero "-0".
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), number);
    return std::string(text.data(), result.ptr);
}

std::string Describe(const NumberOrText& value)
{
    if (value.IsEmpty()) {
        return "empty";
    }
    // The text 5 comes out as text "5" and the number 5 as number 5, so the two stay apart.
    if (value.IsText()) {
        return "text \"" + Printable(value.ToText()) + '"';
    }
    // What is neither empty nor text is a number, which reads as itself.
    const std::optional<double> number = value.ToNumber();
    return number ? "number " + Describe(*number) : "number that does not read";
}

} // namespace

std::string DescribeSettings(const DrawingState& state)
{
    std::ostringstream out;
    out << "X0 " << Describe(state.X0) << "\nY0 " << Describe(state.Y0) << "\nX1 "
        << Describe(state.X1) << "\nY1 " << state.Y1 << "\nLineWidth " << state.LineWidth
        << "\nAlgoCode \"" << Printable(state.AlgoCode) << "\"\nPrimCode \""
        << Printable(state.PrimCode) << "\"\n";
    return out.str();
}

std::string DescribeWorkingValues(const DrawingState& state)
{
    std::ostringstream out;
    out << "DX " << Describe(state.DX) << "\nDY " << state.DY << "\nM " << Describe(state.M)
        << "\nCurX " << Describe(state.CurX) << "\nCurY " << state.CurY << "\nStepNo "
        << state.StepNo << '\n';
    return out.str();
}

std::string DescribeDrawingState(const DrawingState& state)
{
    return DescribeSettings(state) + DescribeWorkingValues(state);
}

} // namespace pixmora
