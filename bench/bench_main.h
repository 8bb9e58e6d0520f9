#pragma once

#include "bench/figure_table.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

namespace pixmora::bench {

// The options every benchmark program takes besides Google Benchmark's own.
struct BenchOptions
{
    // One iteration of each benchmark, once: shows that it works, measures nothing.
    bool smoke = false;
    // The file the table of figures is written to; empty for standard output.
    std::string figuresOut;
    // The file the counters of every benchmark are written to, for the
    // figures of another program; empty for none.
    std::string countersOut;
    // Files of counters that other programs wrote, for figures whose floor
    // they measure.
    std::vector<std::string> countersIn;
};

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

// Registers a program's figures and their benchmarks.
using FigureRegistration = std::function<void(FigureTable&, const BenchOptions&)>;

// The whole of a benchmark program: takes --smoke, --figures-out=FILE,
// --counters-out=FILE and --counters-in=FILE from the arguments and hands the
// rest to Google Benchmark, registers the figures,
// runs the benchmarks with the repetitions of all of them interleaved (so that
// drift on the machine reaches a figure and its floor alike), then writes the
// table. Returns the program's exit status: 0 when every benchmark ran.
int RunBenchProgram(int argc, char** argv, const FigureRegistration& registerFigures);

} // namespace pixmora::bench
