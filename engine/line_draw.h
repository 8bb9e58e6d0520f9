#pragma once

#include "engine/drawing_state.h"
#include "engine/message_box.h"
#include "surface/surface.h"

#include <string>
#include <string_view>

namespace pixmora {

class RasterSurface;

// The line drawing procedures, as the rest of the program calls them. They
// take no arguments and return nothing (but InitLine, which says whether the
// line may be drawn): they work on modGlobals::drawingState, plot into the
// bound drawing area and report through the bound message box. How they do
// it is in engine/line_procedures.h.
namespace modLineDraw {

inline constexpr std::string_view kInvalidLineWidthPrompt = "Invalid Line Width";
inline constexpr std::string_view kSlopeWarningPrompt =
    "Value of m < 0 or > 1\rMay Not Work Properly!!!";

// The prompt shown when a point field ("X0", "Y0" or "X1") does not read as a
// number from -32768 to 32767.
std::string NotANumberPrompt(std::string_view field);

// How the procedures reach a drawing area: an in-memory raster, a
// RasterSurface, has its pixels set inline; any other area is called through
// Surface for every pixel.
enum class AreaPath
{
    Inline,
    Interface,
};

// Binds the drawing area and the message box for as long as it lives; the
// procedures then reach the area by the path it chose.
class Binding
{
public:
    Binding(Surface& picArea, MessageBox& messages);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // The path the procedures take to the area while this binding is the
    // innermost one.
    [[nodiscard]] AreaPath Path() const;

private:
    // What was bound before, bound again when this ends, so that bindings
    // nest: an inner binding lends the engine another area and message box
    // for its lifetime only.
    Surface* previousPicArea_;
    RasterSurface* previousRaster_;
    MessageBox* previousMessages_;
};

// Runs the method that AlgoCode names: "A1" SimpleLine, "A2" DDALine,
// "A3" BresenhamLine; any other code draws nothing. What the program calls.
void DrawLine();

// Two steps of every line, which each method runs, open to callers that set
// up a line and plot it point by point.
// Sets up a line: checks the points, then computes DX, DY and M, warns about
// a slope outside 0..1 and puts the current point on the start point. Returns
// false, having reported the first bad point and changed nothing, when X0, Y0
// or X1 does not read as a number from -32768 to 32767.
[[nodiscard]] bool InitLine();
// Plots the current point (CurX, CurY) with the line's thickness.
void PlotPoint();

} // namespace modLineDraw
} // namespace pixmora
