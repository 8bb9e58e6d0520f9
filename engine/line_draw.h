#pragma once

#include "engine/drawing_state.h"
#include "engine/message_box.h"
#include "surface/surface.h"

#include <string>
#include <string_view>

namespace pixmora {

// The line drawing procedures. They take no arguments and return nothing (but
// InitLine, which says whether the line may be drawn): they work on
// modGlobals::drawingState, plot into the bound drawing area and report
// through the bound message box.
namespace modLineDraw {

inline constexpr std::string_view kInvalidLineWidthPrompt = "Invalid Line Width";
inline constexpr std::string_view kSlopeWarningPrompt =
    "Value of m < 0 or > 1\rMay Not Work Properly!!!";

// The prompt shown when a point field ("X0", "Y0" or "X1") does not read as a
// number from -32768 to 32767.
std::string NotANumberPrompt(std::string_view field);

// Binds the drawing area and the message box for as long as it lives; the
// main window holds one, and so does every test that draws. The binding asks
// the area for its DirectPixelAccess once: an area that names its raster gets
// its pixels set inline, any other is called for every pixel.
class Binding
{
public:
    Binding(Surface& picArea, MessageBox& messages);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

private:
    // What was bound before, bound again when this ends, so that bindings
    // nest (a test drawing while a window holds its own, for one).
    Surface* previousPicArea_;
    Surface::DirectAccess previousAccess_;
    MessageBox* previousMessages_;
};

// Runs the method that AlgoCode names: "A1" SimpleLine, "A2" DDALine,
// "A3" BresenhamLine; any other code draws nothing.
void DrawLine();
void SimpleLine();
void DDALine();
void BresenhamLine();

// Sets up a line: checks the points, then computes DX, DY and M, warns about
// a slope outside 0..1 and puts the current point on the start point. Returns
// false, having reported the first bad point and changed nothing, when X0, Y0
// or X1 does not read as a number from -32768 to 32767.
[[nodiscard]] bool InitLine();
// Plots the current point with the line's thickness.
void PlotPoint();
// Adds the thickness around a centre pixel by the primitive PrimCode names.
void PlotThick();
// A straight run of LineWidth pixels through the current point: vertical for
// a slope in 0..1, horizontal otherwise.
void PixelReplication();
// The eight neighbours of the current point, a 3 x 3 block with the centre.
void RectangularPen();

} // namespace modLineDraw
} // namespace pixmora
