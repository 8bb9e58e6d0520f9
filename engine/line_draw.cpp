#include "engine/line_draw.h"

#include "engine/line_drawer.h"
#include "surface/raster_surface.h"

#include <stdexcept>

namespace pixmora::modLineDraw {
namespace {

Surface* boundPicArea = nullptr;
// The bound area when it is the in-memory raster, null for any other.
RasterSurface* boundRaster = nullptr;
MessageBox* boundMessages = nullptr;

// Runs `procedure` with the drawer for the area bound: the raster, set
// inline, or any other area through its interface.
template <typename Procedure> auto WithDrawer(Procedure procedure)
{
    if (boundPicArea == nullptr || boundMessages == nullptr) {
        throw std::logic_error("line drawing needs a bound drawing area and message box");
    }
    if (boundRaster != nullptr) {
        return procedure(LineDrawer<RasterSurface>(*boundRaster, *boundMessages));
    }
    return procedure(LineDrawer<Surface>(*boundPicArea, *boundMessages));
}

} // namespace

std::string NotANumberPrompt(std::string_view field)
{
    return std::string(field) + " must be a number from -32768 to 32767";
}

Binding::Binding(Surface& picArea, MessageBox& messages)
    : previousPicArea_(boundPicArea), previousRaster_(boundRaster), previousMessages_(boundMessages)
{
    boundPicArea = &picArea;
    boundRaster = dynamic_cast<RasterSurface*>(&picArea);
    boundMessages = &messages;
}

Binding::~Binding()
{
    boundPicArea = previousPicArea_;
    boundRaster = previousRaster_;
    boundMessages = previousMessages_;
}

void DrawLine()
{
    WithDrawer([](const auto& drawer) { drawer.DrawLine(); });
}

bool InitLine()
{
    return WithDrawer([](const auto& drawer) { return drawer.InitLine(); });
}

void PlotPoint()
{
    WithDrawer([](const auto& drawer) { drawer.PlotPoint(); });
}

} // namespace pixmora::modLineDraw
