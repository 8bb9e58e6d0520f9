#include "engine/line_draw.h"

#include "engine/line_procedures.h"
#include "engine/vector_state.h"
#include "surface/raster_surface.h"

#include <stdexcept>

namespace pixmora::modLineDraw {
namespace {

Surface* boundPicArea = nullptr;
MessageBox* boundMessages = nullptr;

// The path each kind of procedures takes to its area.
constexpr AreaPath PathOf(const LineProcedures<RasterSurface>& /*procedures*/)
{
    return AreaPath::Inline;
}
constexpr AreaPath PathOf(const LineProcedures<Surface>& /*procedures*/)
{
    return AreaPath::Interface;
}

// Runs `procedure` with the procedures for `area`. This is the one place that
// chooses how pixels are set: the in-memory raster, a RasterSurface, has them
// set inline; any other area is called through Surface for every pixel.
template <typename Procedure>
auto WithProceduresFor(Surface& area, MessageBox& messages, Procedure procedure)
{
    if (auto* raster = dynamic_cast<RasterSurface*>(&area)) {
        return procedure(LineProcedures<RasterSurface>(*raster, messages));
    }
    return procedure(LineProcedures<Surface>(area, messages));
}

// Runs `procedure` with the procedures for the area bound.
template <typename Procedure> auto WithProcedures(Procedure procedure)
{
    if (boundPicArea == nullptr || boundMessages == nullptr) {
        throw std::logic_error("line drawing needs a bound drawing area and message box");
    }
    ClearUpperVectorState();
    return WithProceduresFor(*boundPicArea, *boundMessages, procedure);
}

// For procedures that are only looked at, never run.
class NoMessages : public MessageBox
{
public:
    void Show(const std::string& /*prompt*/) override {}
};

} // namespace

// The path the line drawing calls take to `area`, read off the procedures
// that their one choice gives.
AreaPath PathFor(Surface& area)
{
    NoMessages messages;
    return WithProceduresFor(area, messages,
                             [](const auto& procedures) { return PathOf(procedures); });
}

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
