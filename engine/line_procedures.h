#pragma once

#include "engine/drawing_state.h"
#include "engine/line_draw.h"
#include "engine/message_box.h"
#include "engine/number_reader.h"
#include "engine/rounding.h"
#include "engine/vector_state.h"
#include "surface/raster_surface.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace pixmora::modLineDraw {

// The procedures of engine/line_draw.h (what each does is told there), made
// for one kind of area, in the order in which a line meets them: the set-up
// and point plotting that every method shares, the methods, then the
// primitives that give a point its thickness. They work on
// modGlobals::drawingState, plot into `picArea` and report through
// `messages`.
//
// `Area` is Surface for an area called through its interface, or
// RasterSurface, the in-memory area, whose ScaleHeight, ForeColor and PSet the
// compiler then puts inline. The code is the same for both, so every area
// gets the same pixels in the same order, each after reading ScaleHeight and
// then ForeColor afresh.
template <typename Area> class LineProcedures
{
public:
    LineProcedures(Area& picArea, MessageBox& messages) : picArea_(picArea), messages_(messages) {}

    [[nodiscard]] bool InitLine() const;
    void PlotPoint() const { PlotAt({NumberOf(State().CurX), State().CurY}); }
    void DrawLine() const;

private:
    // The current point as a method's column loop keeps it: CurX as a number
    // and CurY.
    struct CurrentPoint
    {
        double x = 0.0;
        std::int64_t y = 0;
    };

    // Whether the area may look at the drawing state while it is drawn into.
    // Any area called through the interface may, and sees the current point
    // of every column in CurX and CurY as the method walks. The in-memory
    // raster cannot: while it is drawn into, a method keeps its current point
    // in registers and stores it in the drawing state when the walk ends, or
    // before a message, so the column loops store nothing but pixels.
    static constexpr bool kAreaSeesEveryColumn = !std::is_same_v<Area, RasterSurface>;

    static DrawingState& State() { return modGlobals::drawingState; }

    bool PointsReadAsNumbers() const;
    // Stores the current point in CurX and CurY.
    static void Keep(CurrentPoint point)
    {
        State().CurX = point.x;
        State().CurY = point.y;
    }
    // Moves a walk to `point`: stored at once where the area sees every column.
    static void MoveTo(CurrentPoint point)
    {
        if constexpr (kAreaSeesEveryColumn) {
            Keep(point);
        }
    }
    // PlotPoint for `point`, the current point: the column loops hand it on,
    // down to the primitives, rather than read CurX and CurY back.
    [[gnu::always_inline]] inline void PlotAt(CurrentPoint point) const;
    [[gnu::always_inline]] inline void PlotThick(CurrentPoint point) const;

    void SimpleLine() const;
    void DDALine() const;
    void BresenhamLine() const;

    // A straight run of LineWidth pixels through the current point: vertical
    // for a slope in 0..1, horizontal otherwise.
    [[gnu::always_inline]] inline void PixelReplication(CurrentPoint point) const;
    // The eight neighbours of the current point, a 3 x 3 block with the centre.
    [[gnu::always_inline]] inline void RectangularPen(CurrentPoint point) const;

    [[gnu::always_inline]] inline void SetPixel(double x, std::int64_t y) const;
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

template <typename Area> bool LineProcedures<Area>::InitLine() const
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

template <typename Area> bool LineProcedures<Area>::PointsReadAsNumbers() const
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

template <typename Area> void LineProcedures<Area>::PlotAt(CurrentPoint point) const
{
    const std::int16_t lineWidth = State().LineWidth;
    if (lineWidth < 0) {
        return;
    }
    if (lineWidth == 0) {
        // Whatever answers the message finds the current point in the state.
        Keep(point);
        ShowMessage(kInvalidLineWidthPrompt);
        return;
    }
    SetPixel(point.x, point.y);
    if (lineWidth > 1) {
        PlotThick(point);
    }
}

template <typename Area> void LineProcedures<Area>::PlotThick(CurrentPoint point) const
{
    const std::string& primCode = State().PrimCode;
    if (IsCode(primCode, "P1")) {
        PixelReplication(point);
    } else if (IsCode(primCode, "P2")) {
        RectangularPen(point);
    }
}

// Scan conversion.

template <typename Area> void LineProcedures<Area>::DrawLine() const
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

template <typename Area> void LineProcedures<Area>::SimpleLine() const
{
    if (!InitLine()) {
        return;
    }
    PlotPoint();
    const DrawingState& state = State();
    const double x0 = NumberOf(state.X0);
    const double y0 = NumberOf(state.Y0);
    const double x1 = NumberOf(state.X1);
    CurrentPoint point;
    bool walked = false;
    for (double column = x0; column <= x1; column += 1.0) {
        const double offset = column - x0;
        // At the first column the offset is 0: the start point itself, also
        // for a vertical line whose slope is infinite.
        const double y = offset == 0.0 ? y0 : state.M * offset + y0;
        point = {column, RoundToInt64(y)};
        MoveTo(point);
        PlotAt(point);
        walked = true;
    }
    if (walked) {
        Keep(point);
    }
}

template <typename Area> void LineProcedures<Area>::DDALine() const
{
    if (!InitLine()) {
        return;
    }
    PlotPoint();
    DrawingState& state = State();
    const double x0 = NumberOf(state.X0);
    const double y0 = NumberOf(state.Y0);
    const double x1 = NumberOf(state.X1);
    std::int64_t stepNo = 1;
    state.StepNo = stepNo;
    CurrentPoint point;
    bool walked = false;
    for (double column = x0 + 1.0; column <= x1; column += 1.0) {
        // Each column multiplies afresh, so no rounding error builds up.
        point = {column, RoundToInt64(y0 + static_cast<double>(stepNo) * state.M)};
        stepNo += 1;
        MoveTo(point);
        if constexpr (kAreaSeesEveryColumn) {
            state.StepNo = stepNo;
        }
        PlotAt(point);
        walked = true;
    }
    if (walked) {
        Keep(point);
        state.StepNo = stepNo;
    }
}

template <typename Area> void LineProcedures<Area>::BresenhamLine() const
{
    if (!InitLine()) {
        return;
    }
    const DrawingState& state = State();
    std::int64_t p = RoundToInt64(2.0 * static_cast<double>(state.DY) - state.DX);
    PlotPoint();
    const double x0 = NumberOf(state.X0);
    const double x1 = NumberOf(state.X1);
    CurrentPoint point{x0, state.CurY};
    bool walked = false;
    for (double column = x0 + 1.0; column <= x1; column += 1.0) {
        point.x = column;
        if (p < 0) {
            p += 2 * state.DY;
        } else {
            point.y += 1;
            p = RoundToInt64(static_cast<double>(p) +
                             2.0 * (static_cast<double>(state.DY) - state.DX));
        }
        MoveTo(point);
        PlotAt(point);
        walked = true;
    }
    if (walked) {
        Keep(point);
    }
}

// Thick-line primitives.

template <typename Area> void LineProcedures<Area>::PixelReplication(CurrentPoint point) const
{
    const DrawingState& state = State();
    const int widthLessOne = state.LineWidth - 1;
    const std::int64_t plusCount = RoundToInt64(widthLessOne / 2.0);
    const std::int64_t minusCount = widthLessOne - plusCount;

    if (SlopeInZeroToOne(state.M)) {
        for (std::int64_t i = 0; i < plusCount; ++i) {
            SetPixel(point.x, point.y + i + 1);
        }
        for (std::int64_t j = 0; j < minusCount; ++j) {
            SetPixel(point.x, point.y - j - 1);
        }
    } else {
        for (std::int64_t i = 0; i < plusCount; ++i) {
            SetPixel(point.x + static_cast<double>(i + 1), point.y);
        }
        for (std::int64_t j = 0; j < minusCount; ++j) {
            SetPixel(point.x - static_cast<double>(j + 1), point.y);
        }
    }
}

template <typename Area> void LineProcedures<Area>::RectangularPen(CurrentPoint point) const
{
    const double x = point.x;
    const std::int64_t y = point.y;
    SetPixel(x - 1, y);
    SetPixel(x + 1, y);
    SetPixel(x, y + 1);
    SetPixel(x, y - 1);
    SetPixel(x - 1, y + 1);
    SetPixel(x - 1, y - 1);
    SetPixel(x + 1, y + 1);
    SetPixel(x + 1, y - 1);
}

// What every procedure above does with the area and the message box.

// One pixel of a line: read ScaleHeight, then ForeColor, then set the pixel
// at column x, row ScaleHeight - y. Nothing of the area is cached, so a colour
// chosen between two pixels applies from the next one on.
template <typename Area> void LineProcedures<Area>::SetPixel(double x, std::int64_t y) const
{
    const float scaleHeight = picArea_.ScaleHeight();
    const Color color = picArea_.ForeColor();
    picArea_.PSet(static_cast<float>(x), scaleHeight - static_cast<float>(y), color);
}

template <typename Area> void LineProcedures<Area>::ShowMessage(std::string_view prompt) const
{
    messages_.Show(std::string(prompt));
    // Whatever showed the message may have left the vector registers as
    // ClearUpperVectorState explains.
    ClearUpperVectorState();
}

} // namespace pixmora::modLineDraw
