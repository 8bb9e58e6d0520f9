#pragma once

#include "engine/drawing_state.h"
#include "engine/line_draw.h"
#include "engine/message_box.h"
#include "engine/rounding.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace pixmora::modLineDraw {

// A field used as a number. The engine reads a point field only after
// InitLine has checked it, so not-a-number stands only for a state set up by
// hand; it reaches the drawing area as a coordinate that sets nothing.
inline double NumberOf(const NumberOrText& value)
{
    return value.ToNumber().value_or(std::numeric_limits<double>::quiet_NaN());
}

// Whether a method or primitive code is exactly `expected`, case included.
// Spelt out because comparing a std::string with a literal calls memcmp, and
// the primitive's code is compared at every point of a thick line.
inline bool IsCode(const std::string& code, std::string_view expected)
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

inline bool SlopeInZeroToOne(double m)
{
    return m >= 0.0 && m <= 1.0;
}

// The drawing procedures of line_draw.h for one kind of drawing area, which
// they pick when the area is bound. `Area` is Surface for an area that is
// called through its interface, or the exact type of one of the program's own
// areas, whose ScaleHeight, ForeColor and PSet the compiler then puts inline.
// It is the same code for every kind (but for the check for a missing area,
// which only Surface needs), so every area gets the same pixels in the same
// order, each after reading ScaleHeight and then ForeColor afresh.
template <typename Area> class LineDrawer
{
public:
    // Either may be null when nothing is bound (the area only for Surface):
    // the first pixel or message then fails as a programming error.
    LineDrawer(Area* picArea, MessageBox* messages) : picArea_(picArea), messages_(messages) {}

    void DrawLine() const
    {
        const std::string& algoCode = State().AlgoCode;
        if (algoCode == "A1") {
            SimpleLine();
        } else if (algoCode == "A2") {
            DDALine();
        } else if (algoCode == "A3") {
            BresenhamLine();
        }
    }

    void SimpleLine() const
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
            PlotPointAt(column);
        }
    }

    void DDALine() const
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
            PlotPointAt(column);
        }
    }

    void BresenhamLine() const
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
            PlotPointAt(column);
        }
    }

    // The procedures that plot the current point read CurX as a number;
    // within a line they are handed the x that was just stored there.
    void PlotPoint() const { PlotPointAt(NumberOf(State().CurX)); }
    void PlotThick() const { PlotThickAt(NumberOf(State().CurX)); }
    void PixelReplication() const { PixelReplicationAt(NumberOf(State().CurX)); }
    void RectangularPen() const { RectangularPenAt(NumberOf(State().CurX)); }

private:
    static DrawingState& State() { return modGlobals::drawingState; }

    // Only an area reached through the interface may be missing: the others
    // are picked for a bound area. Leaving the check out for them matters,
    // as it would keep the compiler from hoisting the area's bounds check
    // out of a run of pixels in one column.
    Area& PicArea() const
    {
        if constexpr (std::is_same_v<Area, Surface>) {
            if (picArea_ == nullptr) {
                throw std::logic_error("line drawing needs a bound drawing area");
            }
        }
        return *picArea_;
    }

    // Out of line: inlined, the text it builds and the exception it may throw
    // crowd every column loop so that the loop keeps its doubles on the
    // stack, and a thin line took about one and a half times as long.
    [[gnu::noinline]] void ShowMessage(std::string_view prompt) const
    {
        if (messages_ == nullptr) {
            throw std::logic_error("line drawing needs a bound message box");
        }
        messages_->Show(std::string(prompt));
    }

    // One pixel of a line: read ScaleHeight, then ForeColor, then set the
    // pixel at column x, row ScaleHeight - y. Nothing of the area is cached,
    // so a colour chosen between two pixels applies from the next one on.
    void SetPixel(double x, std::int64_t y) const
    {
        Area& picArea = PicArea();
        const float scaleHeight = picArea.ScaleHeight();
        const Color color = picArea.ForeColor();
        picArea.PSet(static_cast<float>(x), scaleHeight - static_cast<float>(y), color);
    }

    // PlotPoint for a current point whose x the caller has just stored in
    // CurX as a number. Reading CurX back through NumberOrText cost about as
    // much as setting the pixel itself, so the column loops pass it on, and
    // so does every step down to the primitives.
    void PlotPointAt(double curX) const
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
            PlotThickAt(curX);
        }
    }

    void PlotThickAt(double curX) const
    {
        const std::string& primCode = State().PrimCode;
        if (IsCode(primCode, "P1")) {
            PixelReplicationAt(curX);
        } else if (IsCode(primCode, "P2")) {
            RectangularPenAt(curX);
        }
    }

    void PixelReplicationAt(double x) const
    {
        const DrawingState& state = State();
        const int widthLessOne = state.LineWidth - 1;
        const std::int64_t plusCount = RoundToInt64(widthLessOne / 2.0);
        const std::int64_t minusCount = widthLessOne - plusCount;
        const std::int64_t y = state.CurY;

        if (SlopeInZeroToOne(state.M)) {
            for (std::int64_t i = 0; i < plusCount; ++i) {
                SetPixel(x, y + i + 1);
            }
            for (std::int64_t j = 0; j < minusCount; ++j) {
                SetPixel(x, y - j - 1);
            }
        } else {
            for (std::int64_t i = 0; i < plusCount; ++i) {
                SetPixel(x + static_cast<double>(i + 1), y);
            }
            for (std::int64_t j = 0; j < minusCount; ++j) {
                SetPixel(x - static_cast<double>(j + 1), y);
            }
        }
    }

    void RectangularPenAt(double x) const
    {
        const std::int64_t y = State().CurY;
        SetPixel(x - 1, y);
        SetPixel(x + 1, y);
        SetPixel(x, y + 1);
        SetPixel(x, y - 1);
        SetPixel(x - 1, y + 1);
        SetPixel(x - 1, y - 1);
        SetPixel(x + 1, y + 1);
        SetPixel(x + 1, y - 1);
    }

    Area* picArea_;
    MessageBox* messages_;
};

} // namespace pixmora::modLineDraw
