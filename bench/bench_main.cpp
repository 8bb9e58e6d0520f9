#include "bench/bench_main.h"

#include "bench/figure_reporter.h"

#include <fstream>
#include <iostream>
#include <string_view>

namespace pixmora::bench {

BenchOptions TakeBenchOptions(int& argc, char** argv)
{
    constexpr std::string_view kFiguresOut = "--figures-out=";
    BenchOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--smoke") {
            options.smoke = true;
        } else if (argument.starts_with(kFiguresOut)) {
            options.figuresOut = std::string(argument.substr(kFiguresOut.size()));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return options;
}

void ApplyRunLength(benchmark::internal::Benchmark* benchmark, const BenchOptions& options,
                    RunLength length)
{
    benchmark->UseManualTime()->Unit(benchmark::kMicrosecond);
    if (options.smoke) {
        benchmark->Iterations(1)->Repetitions(1);
        return;
    }
    if (length.iterations > 0) {
        benchmark->Iterations(length.iterations);
    } else {
        benchmark->MinTime(length.minSeconds);
    }
    benchmark->Repetitions(length.repetitions)->ReportAggregatesOnly(true);
}

int RunFigures(FigureTable& table, const BenchOptions& options)
{
    FigureReporter reporter(table);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (options.figuresOut.empty()) {
        table.WriteRows(std::cout);
    } else {
        std::ofstream out(options.figuresOut, std::ios::app);
        table.WriteRows(out);
        if (!out) {
            std::cerr << "cannot write the figures to " << options.figuresOut << '\n';
            return 1;
        }
    }
    return table.AllRan() ? 0 : 1;
}

} // namespace pixmora::bench
