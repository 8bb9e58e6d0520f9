#pragma once

#include "bench/figure.h"

#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pixmora::bench {

// The figures one benchmark program reports, and the counters its runs
// delivered. Written out as tab-separated rows (label, figure, floor, unit,
// ratio, target, met) for bench/run.sh to lay out as one table.
class FigureTable
{
public:
    void Add(Figure figure);

    // Keeps the counters of a finished run: the median of its repetitions, or
    // the run itself when it had a single repetition.
    void Record(const benchmark::BenchmarkReporter::Run& run);

    // One row per figure; a figure whose benchmark or floor did not run (or
    // failed) is written with "-" in place of what is missing.
    void WriteRows(std::ostream& out) const;

    // Whether every run so far finished without an error, and every figure
    // has both of its values.
    bool AllRan() const;

private:
    std::optional<double> ValueOf(const std::string& benchmark, const std::string& counter) const;

    std::vector<Figure> figures_;
    std::map<std::string, benchmark::UserCounters> counters_; // by benchmark name
    bool failed_ = false;
};

} // namespace pixmora::bench
