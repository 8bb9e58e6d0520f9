#include "engine/line_draw.h"

#include "engine/number_reader.h"
#include "engine/rounding.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace pixmora::modLineDraw {
namespace {

Surface* boundPicArea = nullptr;
MessageBox* boundMessages = nullptr;

DrawingState& State()
{
    return modGlobals::drawingState;
}

Surface& PicArea()
{
    if (boundPicArea == nullptr) {
        throw std::logic_error("line drawing needs a bound drawing area");
    }
    return *boundPicArea;
}

void ShowMessage(std::string_view prompt)
{
    if (boundMessages == nullptr) {
        throw std::logic_error("line drawing needs a bound message box");
    }
    boundMessages->Show(std::string(prompt));
}

// A field used as a number. The engine reads a point field only after
// InitLine has checked it, so not-a-number stands only for a state set up by
// hand; it reaches the drawing area as a coordinate that sets nothing.
double NumberOf(const NumberOrText& value)
{
    return value.ToNumber().value_or(std::numeric_limits<double>::quiet_NaN());
}

std::int64_t RoundToInteger(double value)
{
    return ToInt64(RoundHalfEven(value));
}

// One pixel of a line: read ScaleHeight, then ForeColor, then set the pixel
// at column x, row ScaleHeight - y. Nothing of the area is cached, so a
// colour chosen between two lines applies from the next pixel on.
void SetPixel(double x, std::int64_t y)
{
    Surface& picArea = PicArea();
    const float scaleHeight = picArea.ScaleHeight();
    const Color color = picArea.ForeColor();
    picArea.PSet(static_cast<float>(x), scaleHeight - static_cast<float>(y), color);
}

// The point field as a number from -32768 to 32767, or nothing.
std::optional<double> PointCoordinate(const NumberOrText& value)
{
    const auto number = value.ToNumber();
    if (!number || !InInteger16Range(*number)) {
        return std::nullopt;
    }
    return number;
}

bool PointsReadAsNumbers()
{
    const DrawingState& state = State();
    const std::pair<std::string_view, const NumberOrText*> fields[] = {
        {"X0", &state.X0}, {"Y0", &state.Y0}, {"X1", &state.X1}};
    for (const auto& [name, value] : fields) {
        if (!PointCoordinate(*value)) {
            ShowMessage(NotANumberPrompt(name));
            return false;
        }
    }
    return true;
}

double SlopeOf(double dx, std::int64_t dy)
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

bool SlopeInZeroToOne(double m)
{
    return m >= 0.0 && m <= 1.0;
}

// PlotPoint for a current point whose x the caller has just stored in CurX as
// a number. Reading CurX back through NumberOrText cost about as much as
// setting the pixel itself, so the column loops of the methods pass it on.
void PlotPointAt(double curX)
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
        PlotThick();
    }
}

} // namespace

std::string NotANumberPrompt(std::string_view field)
{
    return std::string(field) + " must be a number from -32768 to 32767";
}

Binding::Binding(Surface& picArea, MessageBox& messages)
    : previousPicArea_(boundPicArea), previousMessages_(boundMessages)
{
    boundPicArea = &picArea;
    boundMessages = &messages;
}

Binding::~Binding()
{
    boundPicArea = previousPicArea_;
    boundMessages = previousMessages_;
}

bool InitLine()
{
    if (!PointsReadAsNumbers()) {
        return false;
    }
    DrawingState& state = State();
    const double y0 = NumberOf(state.Y0);
    state.DX = NumberOf(state.X1) - NumberOf(state.X0);
    state.DY = RoundToInteger(static_cast<double>(state.Y1) - y0);
    state.M = SlopeOf(state.DX, state.DY);
    if (!SlopeInZeroToOne(state.M)) {
        ShowMessage(kSlopeWarningPrompt);
    }
    state.CurX = state.X0;
    state.CurY = RoundToInteger(y0);
    return true;
}

void PlotPoint()
{
    PlotPointAt(NumberOf(State().CurX));
}

void PlotThick()
{
    const std::string& primCode = State().PrimCode;
    if (primCode == "P1") {
        PixelReplication();
    } else if (primCode == "P2") {
        RectangularPen();
    }
}

void PixelReplication()
{
    const DrawingState& state = State();
    const int widthLessOne = state.LineWidth - 1;
    const std::int64_t plusCount = RoundToInteger(widthLessOne / 2.0);
    const std::int64_t minusCount = widthLessOne - plusCount;
    const double x = NumberOf(state.CurX);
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

void RectangularPen()
{
    const double x = NumberOf(State().CurX);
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

void SimpleLine()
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
        state.CurY = RoundToInteger(y);
        PlotPointAt(column);
    }
}

void DDALine()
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
        state.CurY = RoundToInteger(y0 + static_cast<double>(state.StepNo) * state.M);
        state.StepNo += 1;
        PlotPointAt(column);
    }
}

void BresenhamLine()
{
    if (!InitLine()) {
        return;
    }
    DrawingState& state = State();
    std::int64_t p = RoundToInteger(2.0 * static_cast<double>(state.DY) - state.DX);
    PlotPoint();
    const double x0 = NumberOf(state.X0);
    const double x1 = NumberOf(state.X1);
    for (double column = x0 + 1.0; column <= x1; column += 1.0) {
        state.CurX = column;
        if (p < 0) {
            p += 2 * state.DY;
        } else {
            state.CurY += 1;
            p = RoundToInteger(static_cast<double>(p) +
                               2.0 * (static_cast<double>(state.DY) - state.DX));
        }
        PlotPointAt(column);
    }
}

void DrawLine()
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

} // namespace pixmora::modLineDraw
