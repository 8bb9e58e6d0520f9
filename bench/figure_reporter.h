#pragma once

#include "bench/figure_table.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace pixmora::bench {

// Prints the usual console report and hands every run to a figure table.
class FigureReporter : public benchmark::ConsoleReporter
{
public:
    explicit FigureReporter(FigureTable& table);

    void ReportRuns(const std::vector<Run>& reports) override;

private:
    FigureTable& table_;
};

} // namespace pixmora::bench
