/*
 * Runs a benchmark program from its arguments to its exit status. RunBenchProgram works on its own
 * list of argument pointers and takes this program's options out first, because Google Benchmark
 * would report them as unrecognized. Counters from other programs are read into the table before
 * the figures are registered. The reporter is given that same table for the run, and the counters
 * and figures are written from it afterwards.
 */
#include "bench/bench_main.h"

#include "bench/figure_reporter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

namespace pixmora::bench {

namespace {

// Kept arguments move down in place over the ones taken: with a program name, a switch, --smoke
// and a filter, the filter goes from index 3 to 2 and argc becomes 3. A repeated output option
// replaces the earlier file, while each --counters-in adds one.
BenchOptions TakeBenchOptions(int& argc, char** argv)
{
    constexpr std::string_view kFiguresOut = "--figures-out=";
    constexpr std::string_view kCountersOut = "--counters-out=";
    constexpr std::string_view kCountersIn = "--counters-in=";
    BenchOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--smoke") {
            options.smoke = true;
        } else if (argument.starts_with(kFiguresOut)) {
            options.figuresOut = std::string(argument.substr(kFiguresOut.size()));
        } else if (argument.starts_with(kCountersOut)) {
            options.countersOut = std::string(argument.substr(kCountersOut.size()));
        } else if (argument.starts_with(kCountersIn)) {
            options.countersIn.emplace_back(argument.substr(kCountersIn.size()));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // The array needs a slot at argc, since there may have been nothing to take out.
    argv[argc] = nullptr;
    return options;
}

// The arguments with Google Benchmark's switch for interleaving in front, so
// that one given on the command line still wins.
std::vector<char*> WithInterleaving(int argc, char** argv)
{
    // Static, because the returned vector keeps a pointer to it.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave);
    arguments.push_back(nullptr);
    return arguments;
}

bool ReadCounters(FigureTable& table, const BenchOptions& options)
{
    for (const std::string& file : options.countersIn) {
        std::ifstream in(file);
        if (!in || !table.ReadCounters(in)) {
            std::cerr << "cannot read the counters in " << file << '\n';
            return false;
        }
    }
    return true;
}

// The program's name as the figures of other programs know it.
std::string ProgramName(const char* path)
{
    return std::filesystem::path(path).filename().string();
}

bool WriteCounters(const FigureTable& table, const BenchOptions& options, const char* path)
{
    if (options.countersOut.empty()) {
        return true;
    }
    std::ofstream out(options.countersOut);
    table.WriteCounters(out, ProgramName(path));
    // Tested after the write, so that a file that could not be opened is reported here too.
    if (!out) {
        std::cerr << "cannot write the counters to " << options.countersOut << '\n';
        return false;
    }
    return true;
}

int RunFigures(FigureTable& table, const BenchOptions& options, const char* path)
{
    FigureReporter reporter(table);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!WriteCounters(table, options, path)) {
        return 1;
    }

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
    // The status is 1 unless all benchmarks ran, even though the table has been written.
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
    // A fixed iteration count above 0 takes precedence, and minSeconds is then ignored.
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
    // The closing null pointer is not counted as an argument.
    int count = static_cast<int>(arguments.size()) - 1;
    const BenchOptions options = TakeBenchOptions(count, arguments.data());
    benchmark::Initialize(&count, arguments.data());
    // Status 2 means bad arguments or unreadable counters, before any benchmark has run; status 1
    // comes from the run or its output.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }
    FigureTable table;
    if (!ReadCounters(table, options)) {
        return 2;
    }
    registerFigures(table, options);
    return RunFigures(table, options, argv[0]);
}

} // namespace pixmora::bench
