#include "engine/line_draw.h"

#include "engine/line_procedures.h"
#include "engine/vector_state.h"
#include "surface/raster_surface.h"

#include <stdexcept>

namespace pixmora::modLineDraw {
namespace {

Surface* boundPicArea = nullptr;
RasterSurface* boundRaster = nullptr;
MessageBox* boundMessages = nullptr;

// The one place that chooses how pixels are set: the in-memory raster, a
// RasterSurface, has them set inline; any other area is called through
// Surface for every pixel. Chosen once for each binding.
RasterSurface* InlineRasterOf(Surface& area)
{
    return dynamic_cast<RasterSurface*>(&area);
}

// Runs `procedure` with the procedures for the area bound, by the path that
// the binding chose.
template <typename Procedure> auto WithProcedures(Procedure procedure)
{
    if (boundPicArea == nullptr || boundMessages == nullptr) {
        throw std::logic_error("line drawing needs a bound drawing area and message box");
    }
    if (boundRaster != nullptr) {
        return procedure(LineProcedures<RasterSurface>(*boundRaster, *boundMessages));
    }
    return procedure(LineProcedures<Surface>(*boundPicArea, *boundMessages));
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
    boundRaster = InlineRasterOf(picArea);
    boundMessages = &messages;
}

Binding::~Binding()
{
    boundPicArea = previousPicArea_;
    boundRaster = previousRaster_;
    boundMessages = previousMessages_;
}

AreaPath Binding::Path() const
{
    return boundRaster != nullptr ? AreaPath::Inline : AreaPath::Interface;
}

void DrawLine()
{
    // Whatever ran before the walk may have left the vector registers as
    // ClearUpperVectorState explains.
    ClearUpperVectorState();
    WithProcedures([](const auto& procedures) { procedures.DrawLine(); });
}

bool InitLine()
{
    return WithProcedures([](const auto& procedures) { return procedures.InitLine(); });
}

void PlotPoint()
{
    WithProcedures([](const auto& procedures) { procedures.PlotPoint(); });
}

} // namespace pixmora::modLineDraw
