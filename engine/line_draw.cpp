#include "engine/line_draw.h"

#include "engine/line_procedures.h"
#include "engine/vector_state.h"
#include "surface/raster_surface.h"

#include <stdexcept>

namespace pixmora::modLineDraw {
namespace {

Surface* boundPicArea = nullptr;
MessageBox* boundMessages = nullptr;

// Runs `procedure` with the procedures for the area bound. This is the one
// place that chooses how pixels are set: the in-memory raster, a
// RasterSurface, has them set inline; any other area is called through
// Surface for every pixel.
template <typename Procedure> auto WithProcedures(Procedure procedure)
{
    if (boundPicArea == nullptr || boundMessages == nullptr) {
        throw std::logic_error("line drawing needs a bound drawing area and message box");
    }
    ClearUpperVectorState();
    if (auto* raster = dynamic_cast<RasterSurface*>(boundPicArea)) {
        return procedure(LineProcedures<RasterSurface>(*raster, *boundMessages));
    }
    return procedure(LineProcedures<Surface>(*boundPicArea, *boundMessages));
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

void DrawLine()
{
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
