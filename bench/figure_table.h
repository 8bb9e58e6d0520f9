#pragma once

#include "bench/figure.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pixmora::bench {

// The figures one benchmark program reports, and the counters its runs
// delivered. Written out as a finished Markdown table, one row per figure:
// label, figure, floor, unit, ratio, target and whether it is met.
class FigureTable
{
public:
    void Add(Figure figure);

    // Keeps the counters of a finished run: the median of its repetitions, or
    // the run itself when it had a single repetition.
    void Record(const benchmark::BenchmarkReporter::Run& run);

    // The table, its columns as wide as their widest cell; a figure whose
    // benchmark or floor did not run (or failed) shows "-" in place of what is
    // missing.
    void WriteTable(std::ostream& out) const;

    // Whether every run so far finished without an error, and every figure
    // that ran has all the values this program measures for it (a filter may
    // leave out whole figures).
    bool AllRan() const;

    // The counters recorded, one line each: program, benchmark, counter and
    // value, separated by tabs, for the tables of other programs.
    void WriteCounters(std::ostream& out, const std::string& program) const;
    // Takes in counters written by WriteCounters; false for a line that does
    // not read as one.
    bool ReadCounters(std::istream& in);

private:
    static constexpr std::size_t kColumns = 7;
    using Row = std::array<std::string, kColumns>;

    Row RowOf(const Figure& figure) const;
    std::optional<double> FloorValueOf(const Figure& figure) const;
    std::optional<double> ValueOf(const CounterOf& counter) const;

    std::vector<Figure> figures_;
    // By program (empty for this one), then by benchmark name.
    std::map<std::string, std::map<std::string, benchmark::UserCounters>> counters_;
    bool failed_ = false;
};

} // namespace pixmora::bench
