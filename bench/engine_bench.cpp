// Cost of the line drawing engine per pixel set, against a bare loop that
// writes the same pixels.

#include "bench/bare_pixel_loop.h"
#include "bench/bench_main.h"
#include "bench/benchmark_text.h"
#include "bench/clock.h"
#include "bench/method_arithmetic_loop.h"
#include "bench/surface_call_loop.h"
#include "engine/line_draw.h"
#include "surface/raster_surface.h"
#include "tests/support/engine/line_settings.h"
#include "tests/support/standins/message_recorder.h"
#include "tests/support/standins/recording_surface.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pixmora::bench {
namespace {

struct Line
{
    std::string name;
    double x0, y0, x1;
    std::int16_t y1;
};

// The longest line the program accepts, and the diagonal of the drawing area.
const Line kLines[] = {
    {"(-32768,0)-(32767,32767)", -32768.0, 0.0, 32767.0, 32767},
    {"(0,0)-(399,299)", 0.0, 0.0, 399.0, 299},
};

struct EngineCase
{
    const Line* line;
    std::string algoCode;
    std::int16_t lineWidth;
    std::string primCode; // empty for width 1, where no primitive runs

    std::string Name() const
    {
        return "engine " + line->name + " " + algoCode + " w" + std::to_string(lineWidth) +
               (primCode.empty() ? "" : " " + primCode);
    }

    void SetUp() const
    {
        SetLine({line->x0, line->y0, line->x1, line->y1, lineWidth, algoCode,
                 primCode.empty() ? "P1" : primCode});
    }
};

std::vector<EngineCase> AllCases()
{
    std::vector<EngineCase> cases;
    for (const Line& line : kLines) {
        for (const char* algoCode : {"A1", "A2", "A3"}) {
            cases.push_back({&line, algoCode, 1, ""});
            for (const char* primCode : {"P1", "P2"}) {
                cases.push_back({&line, algoCode, 15, primCode});
            }
        }
    }
    return cases;
}

// The PSet calls of one line, recorded outside the timing.
std::vector<PSetCall> RecordCalls(const EngineCase& engineCase, MessageRecorder& messages)
{
    engineCase.SetUp();
    RecordingSurface recorder(RecordingSurface::Keep::PSets);
    modLineDraw::Binding binding(recorder, messages);
    modLineDraw::DrawLine();
    std::vector<PSetCall> calls;
    calls.reserve(recorder.Calls().size());
    for (const SurfaceCall& call : recorder.Calls()) {
        calls.push_back({call.x, call.y, call.color});
    }
    return calls;
}

// Times `draw` once per iteration and reports nanoseconds per PSet, and
// milliseconds per line, which the window's figures add to one repaint.
template <typename Draw> void TimePerPSet(benchmark::State& state, std::size_t psets, Draw&& draw)
{
    double total = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        draw();
        benchmark::ClobberMemory();
        const double seconds = Seconds(Clock::now() - start);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double calls = static_cast<double>(state.iterations()) * static_cast<double>(psets);
    state.counters["ns_per_pset"] = total * 1e9 / calls;
    state.counters["psets"] = static_cast<double>(psets);
    state.counters["ms_per_line"] = total * 1e3 / static_cast<double>(state.iterations());
}

void MeasureEngine(benchmark::State& state, const EngineCase& engineCase)
{
    MessageRecorder messages;
    const std::size_t psets = RecordCalls(engineCase, messages).size();
    if (!messages.Prompts().empty() || psets == 0) {
        state.SkipWithError("the line raised a message or set no pixel");
        return;
    }
    RasterSurface area;
    modLineDraw::Binding binding(area, messages);
    TimePerPSet(state, psets, [&area] {
        modLineDraw::DrawLine();
        benchmark::DoNotOptimize(area.Pixels().data());
    });
}

// The pixels the engine sets for a line, to check a loop that replays it.
std::vector<Color> EnginePixels(MessageRecorder& messages)
{
    RasterSurface area;
    modLineDraw::Binding binding(area, messages);
    modLineDraw::DrawLine();
    return area.Pixels();
}

// Times a loop that replays the engine's recorded PSets (the bare loop, or
// the surface calls alone), once it is seen to set the engine's pixels.
template <typename ReplayLoop>
void MeasureReplay(benchmark::State& state, const EngineCase& engineCase)
{
    MessageRecorder messages;
    std::vector<PSetCall> calls = RecordCalls(engineCase, messages);
    const std::size_t psets = calls.size();
    ReplayLoop loop(std::move(calls));
    loop.Run();
    if (loop.Pixels() != EnginePixels(messages)) {
        state.SkipWithError("the replay sets other pixels than the engine");
        return;
    }
    TimePerPSet(state, psets, [&loop] {
        loop.Run();
        benchmark::DoNotOptimize(loop.Pixels().data());
    });
}

// Times the method's own arithmetic for the line, once it is seen to set the
// engine's pixels.
void MeasureMethodArithmetic(benchmark::State& state, const EngineCase& engineCase)
{
    MessageRecorder messages;
    const std::size_t psets = RecordCalls(engineCase, messages).size();
    MethodArithmeticLoop loop({engineCase.line->x0, engineCase.line->y0, engineCase.line->x1,
                               engineCase.line->y1, engineCase.algoCode, engineCase.lineWidth,
                               engineCase.primCode});
    loop.Run();
    if (loop.Pixels() != EnginePixels(messages)) {
        state.SkipWithError("the method's arithmetic sets other pixels than the engine");
        return;
    }
    TimePerPSet(state, psets, [&loop] {
        loop.Run();
        benchmark::DoNotOptimize(loop.Pixels().data());
    });
}

void Register(const std::string& name, void (*measure)(benchmark::State&, const EngineCase&),
              const EngineCase& engineCase, const BenchOptions& options)
{
    const RunLength length{0.05, 9};
    ApplyRunLength(benchmark::RegisterBenchmark(BenchmarkText(name), measure, engineCase), options,
                   length);
}

void RegisterEngineFigures(FigureTable& table, const BenchOptions& options)
{
    // Each figure beside two floors, as two rows: the bare store of the same
    // pixels (the target for the diagonal only: almost every pixel of the
    // longest line lies outside the area, where the bare store does nothing)
    // and the method's own arithmetic.
    for (const EngineCase& engineCase : AllCases()) {
        const std::string name = engineCase.Name();
        const bool diagonal = engineCase.line == &kLines[1];
        table.Add({name, "ns_per_pset", name + ", bare store", "ns/PSet",
                   diagonal ? Figure::TargetKind::RatioAtMost : Figure::TargetKind::None, 2.0});
        Register(name, MeasureEngine, engineCase, options);
        Register(FloorOf(name), MeasureReplay<BarePixelLoop>, engineCase, options);
        const std::string arithmetic = name + ", method arithmetic";
        table.Add({arithmetic, "ns_per_pset", arithmetic, "ns/PSet",
                   Figure::TargetKind::RatioAtMost, 2.0});
        Register(arithmetic, MeasureEngine, engineCase, options);
        Register(FloorOf(arithmetic), MeasureMethodArithmetic, engineCase, options);
    }
    // For reference: the part of the engine's time that the per-pixel calls
    // through the drawing area take by themselves.
    for (const Line& line : kLines) {
        const EngineCase engineCase{&line, "A3", 1, ""};
        const std::string name = "surface calls alone, " + line.name + " A3 w1";
        table.Add({name, "ns_per_pset", name, "ns/PSet", Figure::TargetKind::None, 0.0});
        Register(name, MeasureReplay<SurfaceCallLoop>, engineCase, options);
        Register(FloorOf(name), MeasureReplay<BarePixelLoop>, engineCase, options);
    }
}

} // namespace
} // namespace pixmora::bench

int main(int argc, char** argv)
{
    return pixmora::bench::RunBenchProgram(argc, argv, pixmora::bench::RegisterEngineFigures);
}
