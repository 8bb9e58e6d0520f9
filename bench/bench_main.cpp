#include "bench/bench_main.h"

#include "bench/figure_reporter.h"

#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

namespace pixmora::bench {

namespace {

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

// The arguments with Google Benchmark's switch for interleaving in front, so
// that one given on the command line still wins.
std::vector<char*> WithInterleaving(int argc, char** argv)
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave);
    arguments.push_back(nullptr);
    return arguments;
}

int RunFigures(FigureTable& table, const BenchOptions& options)
{
    FigureReporter reporter(table);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (options.figuresOut.empty()) {
        table.WriteTable(std::cout);
    } else {
        std::ofstream out(options.figuresOut);
        table.WriteTable(out);
        if (!out) {
            std::cerr << "cannot write the figures to " << options.figuresOut << '\n';
            return 1;
        }
    }
    return table.AllRan() ? 0 : 1;
}

} // namespace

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

int RunBenchProgram(int argc, char** argv, const FigureRegistration& registerFigures)
{
    std::vector<char*> arguments = WithInterleaving(argc, argv);
    int count = static_cast<int>(arguments.size()) - 1;
    const BenchOptions options = TakeBenchOptions(count, arguments.data());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }
    FigureTable table;
    registerFigures(table, options);
    return RunFigures(table, options);
}

} // namespace pixmora::bench
