#pragma once

#include "bench/figure_table.h"

#include <benchmark/benchmark.h>
#include <string>

namespace pixmora::bench {

// The options every benchmark program takes besides Google Benchmark's own.
struct BenchOptions
{
    // One iteration of each benchmark, once: shows that it works, measures nothing.
    bool smoke = false;
    // Where the table rows go (appended); empty for standard output.
    std::string figuresOut;
};

// Takes --smoke and --figures-out=FILE out of the arguments, leaving the rest
// for benchmark::Initialize.
BenchOptions TakeBenchOptions(int& argc, char** argv);

// How long a benchmark runs in a full run: at least `minSeconds` of measured
// time per repetition (or exactly `iterations` iterations, when above 0), the
// median of `repetitions` repetitions reported.
struct RunLength
{
    double minSeconds = 0.1;
    int repetitions = 5;
    benchmark::IterationCount iterations = 0;
};

// Sets the run length, or a single iteration for a smoke run. Every benchmark
// measures its own time (UseManualTime) so that set-up between iterations
// stays out of the figure.
void ApplyRunLength(benchmark::internal::Benchmark* benchmark, const BenchOptions& options,
                    RunLength length);

// Runs the registered benchmarks, then writes the table's rows. Returns the
// program's exit status: 0 when every benchmark ran without an error.
int RunFigures(FigureTable& table, const BenchOptions& options);

} // namespace pixmora::bench
