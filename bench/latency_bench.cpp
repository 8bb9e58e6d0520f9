// Draw latency: from a click on the Draw button to the end of the repaint of
// the drawing area, on Qt's offscreen platform, against the same click and
// repaint for a line of one pixel, which is what any Draw costs besides the
// engine's pixels; and the worst Draw against bench_engine's time for its
// line plus one repaint of the area.

#include "bench/bench_main.h"
#include "bench/benchmark_text.h"
#include "bench/clock.h"
#include "bench/main_window_start.h"
#include "bench/repaint_watcher.h"
#include "engine/drawing_state.h"
#include "tests/support/engine/line_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace pixmora::bench {
namespace {

// No repaint takes this long; waiting longer only hides a fault.
constexpr std::chrono::milliseconds kRepaintLimit{2000};

struct LatencyCase
{
    std::string name;
    LineSettings line;
    double limitMs;
};

// The default line; the longest line inside the area at the greatest width
// with each primitive, the most pixels a single Draw sets there; and the
// worst Draw of all, the widest line the program accepts at the greatest
// width, about a million PSets, by the Simple method, whose columns cost the
// most.
const LatencyCase kCases[] = {
    {"Draw to repaint, default line (0,0)-(100,100) w1",
     {0.0, 0.0, 100.0, 100, 1, "A3", "P1"},
     0.5},
    {"Draw to repaint, (0,0)-(399,299) w15 P1", {0.0, 0.0, 399.0, 299, 15, "A3", "P1"}, 16.7},
    {"Draw to repaint, (0,0)-(399,299) w15 P2", {0.0, 0.0, 399.0, 299, 15, "A3", "P2"}, 16.7},
    {"Draw to repaint, (-32768,0)-(32767,32767) A1 w15 P1",
     {-32768.0, 0.0, 32767.0, 32767, 15, "A1", "P1"},
     4.0},
    {"Draw to repaint, (-32768,0)-(32767,32767) A1 w15 P2",
     {-32768.0, 0.0, 32767.0, 32767, 15, "A1", "P2"},
     4.0},
};

const LineSettings kOnePixel = {200.0, 150.0, 200.0, 150, 1, "A3", "P1"};

// The worst Draws again, each beside the least it can cost: the engine's
// time for the same line in bench_engine, which times it on its own, plus
// one repaint of the drawing area. They are to come within this many times
// of that.
struct WorstDraw
{
    std::string label;
    std::string draw;   // the Draw's own benchmark, above
    std::string engine; // bench_engine's benchmark of the same line
};
const WorstDraw kWorstDraws[] = {
    {"worst Draw beside bench_engine + one repaint, (-32768,0)-(32767,32767) A1 w15 P1",
     "Draw to repaint, (-32768,0)-(32767,32767) A1 w15 P1",
     "engine (-32768,0)-(32767,32767) A1 w15 P1"},
    {"worst Draw beside bench_engine + one repaint, (-32768,0)-(32767,32767) A1 w15 P2",
     "Draw to repaint, (-32768,0)-(32767,32767) A1 w15 P2",
     "engine (-32768,0)-(32767,32767) A1 w15 P2"},
};
constexpr double kWorstDrawRatio = 1.2;
const std::string kOneRepaint = "one repaint of picArea";

// Clicks Draw and waits for the drawing area's repaint; false when none came.
bool ClickDrawAndWait(MainWindowStart& start, RepaintWatcher& watcher)
{
    watcher.Arm();
    QTest::mouseClick(&start.CmdDrawLine(), Qt::LeftButton);
    return watcher.WaitForPaint(kRepaintLimit);
}

void MeasureDrawLatency(benchmark::State& state, MainWindowStart& start, const LineSettings& line)
{
    SetDefaults();
    SetLine(line);
    RepaintWatcher watcher(start.PicArea());
    double total = 0.0;
    for (auto _ : state) {
        // Whatever is still pending belongs to the previous iteration.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto begin = Clock::now();
        const bool painted = ClickDrawAndWait(start, watcher);
        const double seconds = Seconds(Clock::now() - begin);
        if (!painted) {
            state.SkipWithError("the drawing area was not repainted after Draw");
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["latency_ms"] = total * 1e3 / static_cast<double>(state.iterations());
}

// One repaint of the drawing area, asked for as a Draw asks for it
// (update()), with no click and no line before it in the time measured. The
// area holds a line drawn before, as after any Draw: an area with nothing
// drawn since it was cleared is shown as a plain fill.
void MeasureOneRepaint(benchmark::State& state, MainWindowStart& start)
{
    RepaintWatcher watcher(start.PicArea());
    SetDefaults();
    SetLine(kOnePixel);
    if (!ClickDrawAndWait(start, watcher)) {
        state.SkipWithError("the drawing area was not repainted after Draw");
        return;
    }
    double total = 0.0;
    for (auto _ : state) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        watcher.Arm();
        const auto begin = Clock::now();
        start.PicArea().update();
        const bool painted = watcher.WaitForPaint(kRepaintLimit);
        const double seconds = Seconds(Clock::now() - begin);
        if (!painted) {
            state.SkipWithError("the drawing area was not repainted");
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["latency_ms"] = total * 1e3 / static_cast<double>(state.iterations());
}

void RegisterLatencyFigures(FigureTable& table, const BenchOptions& options, MainWindowStart& start)
{
    const RunLength length{0.2, 5};
    for (const LatencyCase& latencyCase : kCases) {
        table.Add({latencyCase.name, "latency_ms", latencyCase.name, "ms",
                   Figure::TargetKind::ValueBelow, latencyCase.limitMs});
        ApplyRunLength(benchmark::RegisterBenchmark(BenchmarkText(latencyCase.name),
                                                    MeasureDrawLatency, std::ref(start),
                                                    latencyCase.line),
                       options, length);
        ApplyRunLength(benchmark::RegisterBenchmark(BenchmarkText(FloorOf(latencyCase.name)),
                                                    MeasureDrawLatency, std::ref(start), kOnePixel),
                       options, length);
    }
    ApplyRunLength(benchmark::RegisterBenchmark(BenchmarkText(kOneRepaint), MeasureOneRepaint,
                                                std::ref(start)),
                   options, length);
    for (const WorstDraw& worst : kWorstDraws) {
        table.Add(
            {worst.draw,
             "latency_ms",
             worst.label,
             "ms",
             Figure::TargetKind::RatioAtMost,
             kWorstDrawRatio,
             {{worst.engine, "ms_per_line", "bench_engine"}, {kOneRepaint, "latency_ms", ""}}});
    }
}

} // namespace
} // namespace pixmora::bench

int main(int argc, char** argv)
{
    using namespace pixmora::bench;
    QApplication app(argc, argv);
    MainWindowStart start;
    start.Window().show();
    if (!QTest::qWaitForWindowExposed(&start.Window())) {
        return 1;
    }
    return RunBenchProgram(argc, argv, [&start](FigureTable& table, const BenchOptions& options) {
        RegisterLatencyFigures(table, options, start);
    });
}
