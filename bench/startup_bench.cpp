// Start-up time and peak resident memory of the program, against a minimal Qt
// Widgets program that shows a window of the same size with a menu bar.
// Each repetition starts the program once.

#include "bench/bench_main.h"
#include "bench/benchmark_text.h"
#include "bench/startup_run.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <set>
#include <string>

namespace pixmora::bench {
namespace {

const std::string kStartup = "start-up";

// The programs started here inherit this process's environment: with the
// build's data folder first in it, the program finds its window icon in the
// icon theme as it does installed. XDG_DATA_DIRS unset means the two system
// folders.
void PutStartupDataFirst()
{
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    const std::string rest =
        dataDirs != nullptr && *dataDirs != '\0' ? dataDirs : "/usr/local/share:/usr/share";
    setenv("XDG_DATA_DIRS", (std::string(PIXMORA_STARTUP_DATA) + ":" + rest).c_str(), 1);
}

// The first start of a program reads its files from disk into the page cache;
// every later start finds them there, so the first is left out.
bool WarmUp(const std::string& program, benchmark::State& state)
{
    static std::set<std::string> warm;
    if (warm.contains(program)) {
        return true;
    }
    const StartupRun run = RunUntilFirstPaint(program);
    if (!run.error.empty()) {
        state.SkipWithError(BenchmarkText(run.error));
        return false;
    }
    warm.insert(program);
    return true;
}

void MeasureStartup(benchmark::State& state, const std::string& program)
{
    if (!WarmUp(program, state)) {
        return;
    }
    double seconds = 0.0;
    double settledSeconds = 0.0;
    double peakRssMiB = 0.0;
    for (auto _ : state) {
        const StartupRun run = RunUntilFirstPaint(program);
        if (!run.error.empty()) {
            state.SkipWithError(BenchmarkText(run.error));
            return;
        }
        state.SetIterationTime(run.seconds);
        seconds += run.seconds;
        settledSeconds += run.settledSeconds;
        peakRssMiB += run.peakRssMiB;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["startup_ms"] = seconds * 1e3 / runs;
    state.counters["settled_ms"] = settledSeconds * 1e3 / runs;
    state.counters["peak_rss_mib"] = peakRssMiB / runs;
}

void RegisterStartupFigures(FigureTable& table, const BenchOptions& options)
{
    table.Add({kStartup, "startup_ms", "start-up to first paint", "ms",
               Figure::TargetKind::RatioAtMost, 1.15});
    // The program gives its window the icon right after the first paint; the
    // floor has none, so its figure here is its first paint.
    table.Add({kStartup, "settled_ms", "start-up to the window icon, set after that paint", "ms",
               Figure::TargetKind::None, 0.0});
    table.Add({kStartup, "peak_rss_mib", "peak resident memory of that start", "MiB",
               Figure::TargetKind::RatioAtMost, 1.1});
    const RunLength length{0.0, 31, 1};
    ApplyRunLength(benchmark::RegisterBenchmark(BenchmarkText(kStartup), MeasureStartup,
                                                std::string(PIXMORA_STARTUP_WINDOW)),
                   options, length);
    ApplyRunLength(benchmark::RegisterBenchmark(BenchmarkText(FloorOf(kStartup)), MeasureStartup,
                                                std::string(PIXMORA_STARTUP_FLOOR)),
                   options, length);
}

} // namespace
} // namespace pixmora::bench

int main(int argc, char** argv)
{
    pixmora::bench::PutStartupDataFirst();
    return pixmora::bench::RunBenchProgram(argc, argv, pixmora::bench::RegisterStartupFigures);
}
