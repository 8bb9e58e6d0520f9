#include "engine/line_draw.h"

#include "engine/line_drawer.h"
#include "engine/number_reader.h"
#include "engine/rounding.h"
#include "engine/shown_raster.h"
#include "surface/raster_surface.h"

#include <limits>
#include <optional>
#include <stdexcept>

namespace pixmora::modLineDraw {
namespace {

Surface* boundPicArea = nullptr;
Surface::DirectAccess boundAccess;
MessageBox* boundMessages = nullptr;

DrawingState& State()
{
    return modGlobals::drawingState;
}

void ShowMessage(std::string_view prompt)
{
    if (boundMessages == nullptr) {
        throw std::logic_error("line drawing needs a bound message box");
    }
    boundMessages->Show(std::string(prompt));
}

// Runs `procedure` with the drawer for the kind of area bound: the raster of
// one of the program's own areas, set inline, or any other area through its
// interface.
template <typename Procedure> void WithDrawer(Procedure procedure)
{
    RasterSurface* const raster = boundAccess.raster;
    if (raster == nullptr) {
        procedure(LineDrawer<Surface>(boundPicArea, boundMessages));
    } else if (boundAccess.repaintPending == nullptr) {
        procedure(LineDrawer<RasterSurface>(raster, boundMessages));
    } else {
        ShownRaster shown(*boundPicArea, *raster, *boundAccess.repaintPending);
        procedure(LineDrawer<ShownRaster>(&shown, boundMessages));
    }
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

} // namespace

std::string NotANumberPrompt(std::string_view field)
{
    return std::string(field) + " must be a number from -32768 to 32767";
}

Binding::Binding(Surface& picArea, MessageBox& messages)
    : previousPicArea_(boundPicArea), previousAccess_(boundAccess), previousMessages_(boundMessages)
{
    boundPicArea = &picArea;
    boundAccess = picArea.DirectPixelAccess();
    boundMessages = &messages;
}

Binding::~Binding()
{
    boundPicArea = previousPicArea_;
    boundAccess = previousAccess_;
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
    state.DY = RoundToInt64(static_cast<double>(state.Y1) - y0);
    state.M = SlopeOf(state.DX, state.DY);
    if (!SlopeInZeroToOne(state.M)) {
        ShowMessage(kSlopeWarningPrompt);
    }
    state.CurX = state.X0;
    state.CurY = RoundToInt64(y0);
    return true;
}

void PlotPoint()
{
    WithDrawer([](const auto& drawer) { drawer.PlotPoint(); });
}

void PlotThick()
{
    WithDrawer([](const auto& drawer) { drawer.PlotThick(); });
}

void PixelReplication()
{
    WithDrawer([](const auto& drawer) { drawer.PixelReplication(); });
}

void RectangularPen()
{
    WithDrawer([](const auto& drawer) { drawer.RectangularPen(); });
}

void SimpleLine()
{
    WithDrawer([](const auto& drawer) { drawer.SimpleLine(); });
}

void DDALine()
{
    WithDrawer([](const auto& drawer) { drawer.DDALine(); });
}

void BresenhamLine()
{
    WithDrawer([](const auto& drawer) { drawer.BresenhamLine(); });
}

void DrawLine()
{
    WithDrawer([](const auto& drawer) { drawer.DrawLine(); });
}

} // namespace pixmora::modLineDraw
