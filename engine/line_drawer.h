#pragma once

#include "engine/drawing_state.h"
#include "engine/line_draw.h"
#include "engine/message_box.h"
#include "engine/number_reader.h"
#include "engine/rounding.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pixmora::modLineDraw {

// The line drawing procedures, in the order in which a line meets them: the
// set-up and point plotting that every method shares (InitLine, PlotPoint,
// PlotThick), the methods (DrawLine and the three it picks from), then the
// primitives that give a point its thickness. They work on
// modGlobals::drawingState, plot into `picArea` and report through
// `messages`.
//
// `Area` is Surface for an area called through its interface, or
// RasterSurface, the in-memory area, whose ScaleHeight, ForeColor and PSet the
// compiler then puts inline. The code is the same for both, so every area
// gets the same pixels in the same order, each after reading ScaleHeight and
// then ForeColor afresh.
template <typename Area> class LineDrawer
{
public:
    LineDrawer(Area& picArea, MessageBox& messages) : picArea_(picArea), messages_(messages) {}

    // Sets up a line: checks the points, then computes DX, DY and M, warns
    // about a slope outside 0..1 and puts the current point on the start
    // point. Returns false, having reported the first bad point and changed
    // nothing, when X0, Y0 or X1 does not read as a number from -32768 to
    // 32767.
    [[nodiscard]] bool InitLine() const;
    // Plots the current point (CurX, CurY) with the line's thickness.
    void PlotPoint() const { PlotPoint(NumberOf(State().CurX)); }
    // Runs the method that AlgoCode names: "A1" SimpleLine, "A2" DDALine,
    // "A3" BresenhamLine; any other code draws nothing.
    void DrawLine() const;

private:
    static DrawingState& State() { return modGlobals::drawingState; }

    bool PointsReadAsNumbers() const;
    // PlotPoint for a current point whose x the caller has just stored in
    // CurX as a number: the column loops hand it on, down to the primitives,
    // rather than read CurX back through NumberOrText at every point.
    void PlotPoint(double curX) const;
    void PlotThick(double curX) const;

    void SimpleLine() const;
    void DDALine() const;
    void BresenhamLine() const;

    // A straight run of LineWidth pixels through the current point: vertical
    // for a slope in 0..1, horizontal otherwise.
    void PixelReplication(double curX) const;
    // The eight neighbours of the current point, a 3 x 3 block with the centre.
    void RectangularPen(double curX) const;

    void SetPixel(double x, std::int64_t y) const;
    // Out of line: inlined, the text it builds would crowd every column loop,
    // which would then keep its values on the stack instead of in registers.
    [[gnu::noinline]] void ShowMessage(std::string_view prompt) const;

    // A field used as a number. The engine reads a point field only after
    // InitLine has checked it, so not-a-number stands only for a state set up
    // by hand; it reaches the drawing area as a coordinate that sets nothing.
    static double NumberOf(const NumberOrText& value)
    {
        return value.ToNumber().value_or(std::numeric_limits<double>::quiet_NaN());
    }

    // Whether a method or primitive code is exactly `expected`, case included.
    // Compared character by character: std::string's == calls memcmp, and
    // PlotThick compares its code at every point of a thick line.
    static bool IsCode(const std::string& code, std::string_view expected)
    {
        if (code.size() != expected.size()) {
            return false;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (code[i] != expected[i]) {
                return false;
            }
        }
        return true;
    }

    static bool SlopeInZeroToOne(double m) { return m >= 0.0 && m <= 1.0; }

    static double SlopeOf(double dx, std::int64_t dy)
    {
        if (dx != 0.0) {
            return static_cast<double>(dy) / dx;
        }
        // A vertical line climbs or falls without limit; a single point is flat.
        if (dy == 0) {
            return 0.0;
        }
        return dy > 0 ? std::numeric_limits<double>::infinity()
                      : -std::numeric_limits<double>::infinity();
    }

    Area& picArea_;
    MessageBox& messages_;
};

// Line set-up and point plotting.

template <typename Area> bool LineDrawer<Area>::InitLine() const
{
    if (!PointsReadAsNumbers()) {
        return false;
    }
    DrawingState& state = State();
    const double y0 = NumberOf(state.Y0);
    state.DX = NumberOf(state.X1) - NumberOf(state.X0);
    state.DY = RoundToInt64(static_cast<double>(state.Y1) - y0);
    state.M = SlopeOf(state.DX, state.DY);
    if (!SlopeInZeroToOne(state.M)) {
        ShowMessage(kSlopeWarningPrompt);
    }
    state.CurX = state.X0;
    state.CurY = RoundToInt64(y0);
    return true;
}

template <typename Area> bool LineDrawer<Area>::PointsReadAsNumbers() const
{
    const DrawingState& state = State();
    const std::pair<std::string_view, const NumberOrText*> fields[] = {
        {"X0", &state.X0}, {"Y0", &state.Y0}, {"X1", &state.X1}};
    for (const auto& [name, value] : fields) {
        const std::optional<double> number = value->ToNumber();
        if (!number || !InInteger16Range(*number)) {
            ShowMessage(NotANumberPrompt(name));
            return false;
        }
    }
    return true;
}

template <typename Area> void LineDrawer<Area>::PlotPoint(double curX) const
{
    const std::int16_t lineWidth = State().LineWidth;
    if (lineWidth < 0) {
        return;
    }
    if (lineWidth == 0) {
        ShowMessage(kInvalidLineWidthPrompt);
        return;
    }
    SetPixel(curX, State().CurY);
    if (lineWidth > 1) {
        PlotThick(curX);
    }
}

template <typename Area> void LineDrawer<Area>::PlotThick(double curX) const
{
    const std::string& primCode = State().PrimCode;
    if (IsCode(primCode, "P1")) {
        PixelReplication(curX);
    } else if (IsCode(primCode, "P2")) {
        RectangularPen(curX);
    }
}

// Scan conversion.

template <typename Area> void LineDrawer<Area>::DrawLine() const
{
    const std::string& algoCode = State().AlgoCode;
    if (IsCode(algoCode, "A1")) {
        SimpleLine();
    } else if (IsCode(algoCode, "A2")) {
        DDALine();
    } else if (IsCode(algoCode, "A3")) {
        BresenhamLine();
    }
}

template <typename Area> void LineDrawer<Area>::SimpleLine() const
{
    if (!InitLine()) {
        return;
    }
    PlotPoint();
    DrawingState& state = State();
    const double x0 = NumberOf(state.X0);
    const double y0 = NumberOf(state.Y0);
    const double x1 = NumberOf(state.X1);
    for (double column = x0; column <= x1; column += 1.0) {
        state.CurX = column;
        const double offset = column - x0;
        // At the first column the offset is 0: the start point itself, also
        // for a vertical line whose slope is infinite.
        const double y = offset == 0.0 ? y0 : state.M * offset + y0;
        state.CurY = RoundToInt64(y);
        PlotPoint(column);
    }
}

template <typename Area> void LineDrawer<Area>::DDALine() const
{
    if (!InitLine()) {
        return;
    }
    PlotPoint();
    DrawingState& state = State();
    const double x0 = NumberOf(state.X0);
    const double y0 = NumberOf(state.Y0);
    const double x1 = NumberOf(state.X1);
    state.StepNo = 1;
    for (double column = x0 + 1.0; column <= x1; column += 1.0) {
        state.CurX = column;
        // Each column multiplies afresh, so no rounding error builds up.
        state.CurY = RoundToInt64(y0 + static_cast<double>(state.StepNo) * state.M);
        state.StepNo += 1;
        PlotPoint(column);
    }
}

template <typename Area> void LineDrawer<Area>::BresenhamLine() const
{
    if (!InitLine()) {
        return;
    }
    DrawingState& state = State();
    std::int64_t p = RoundToInt64(2.0 * static_cast<double>(state.DY) - state.DX);
    PlotPoint();
    const double x0 = NumberOf(state.X0);
    const double x1 = NumberOf(state.X1);
    for (double column = x0 + 1.0; column <= x1; column += 1.0) {
        state.CurX = column;
        if (p < 0) {
            p += 2 * state.DY;
        } else {
            state.CurY += 1;
            p = RoundToInt64(static_cast<double>(p) +
                             2.0 * (static_cast<double>(state.DY) - state.DX));
        }
        PlotPoint(column);
    }
}

// Thick-line primitives.

template <typename Area> void LineDrawer<Area>::PixelReplication(double curX) const
{
    const DrawingState& state = State();
    const int widthLessOne = state.LineWidth - 1;
    const std::int64_t plusCount = RoundToInt64(widthLessOne / 2.0);
    const std::int64_t minusCount = widthLessOne - plusCount;
    const std::int64_t y = state.CurY;

    if (SlopeInZeroToOne(state.M)) {
        for (std::int64_t i = 0; i < plusCount; ++i) {
            SetPixel(curX, y + i + 1);
        }
        for (std::int64_t j = 0; j < minusCount; ++j) {
            SetPixel(curX, y - j - 1);
        }
    } else {
        for (std::int64_t i = 0; i < plusCount; ++i) {
            SetPixel(curX + static_cast<double>(i + 1), y);
        }
        for (std::int64_t j = 0; j < minusCount; ++j) {
            SetPixel(curX - static_cast<double>(j + 1), y);
        }
    }
}

template <typename Area> void LineDrawer<Area>::RectangularPen(double curX) const
{
    const std::int64_t y = State().CurY;
    SetPixel(curX - 1, y);
    SetPixel(curX + 1, y);
    SetPixel(curX, y + 1);
    SetPixel(curX, y - 1);
    SetPixel(curX - 1, y + 1);
    SetPixel(curX - 1, y - 1);
    SetPixel(curX + 1, y + 1);
    SetPixel(curX + 1, y - 1);
}

// What every procedure above does with the area and the message box.

// One pixel of a line: read ScaleHeight, then ForeColor, then set the pixel
// at column x, row ScaleHeight - y. Nothing of the area is cached, so a colour
// chosen between two pixels applies from the next one on.
template <typename Area> void LineDrawer<Area>::SetPixel(double x, std::int64_t y) const
{
    const float scaleHeight = picArea_.ScaleHeight();
    const Color color = picArea_.ForeColor();
    picArea_.PSet(static_cast<float>(x), scaleHeight - static_cast<float>(y), color);
}

template <typename Area> void LineDrawer<Area>::ShowMessage(std::string_view prompt) const
{
    messages_.Show(std::string(prompt));
}

} // namespace pixmora::modLineDraw
