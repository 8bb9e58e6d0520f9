/*
 * Draws one line with the engine itself on a recording surface and gathers what happened. One
 * callback copies each pixel with the engine's global drawing state at that moment, and another
 * notes how many pixels came before the first message. DX, DY and M are read from the same state
 * once the drawing is over.
 */
#include "tools/guide/example_run.h"

#include "engine/drawing_state.h"
#include "engine/line_draw.h"
#include "tests/support/standins/message_recorder.h"
#include "tests/support/standins/recording_surface.h"

#include <cmath>
#include <stdexcept>

namespace pixmora::guide {
namespace {

// The pixel that contains a coordinate the engine handed the area, as the
// area takes it: floor(value).
std::int64_t WholePixel(float value)
{
    const double floored = std::floor(static_cast<double>(value));
    // Negated so that NaN, which fails the comparison, is thrown out too.
    if (!(std::fabs(floored) < 1.0e6)) {
        throw std::runtime_error("a pixel far outside any picture of the guide");
    }
    return static_cast<std::int64_t>(floored);
}

} // namespace

ExampleRun RunExample(const LineSettings& line)
{
    ExampleRun run;
    run.line = line;
    SetFreshLine(line);
    RecordingSurface area(RecordingSurface::Keep::Count);
    const DrawingState& state = modGlobals::drawingState;
    area.OnPSet([&](float x, float y) {
        const std::int64_t row = WholePixel(y);
        // Rows count downwards: with a height of 300, row 290 becomes y 10. A CurX that holds no
        // number is kept as NaN.
        run.pixels.push_back({WholePixel(x), WholePixel(area.ScaleHeight()) - row,
                              state.CurX.ToNumber().value_or(std::nan("")), state.CurY,
                              state.StepNo});
    });
    MessageRecorder messages;
    // The recorder keeps a prompt before it runs the action.
    messages.OnShow([&](const std::string& /*prompt*/) {
        if (messages.Prompts().size() == 1) {
            run.pixelsBeforeFirstPrompt = run.pixels.size();
        }
    });
    {
        const modLineDraw::Binding binding(area, messages);
        modLineDraw::DrawLine();
    }
    run.prompts = messages.Prompts();
    if (run.prompts.empty()) {
        run.pixelsBeforeFirstPrompt = run.pixels.size();
    }
    run.dx = state.DX;
    run.dy = state.DY;
    run.m = state.M;
    return run;
}

} // namespace pixmora::guide
