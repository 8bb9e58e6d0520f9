/*
 * Passes each batch of runs to the console reporter first, then to a table it only references,
 * which must outlive it.
 */
#include "bench/figure_reporter.h"

namespace pixmora::bench {

FigureReporter::FigureReporter(FigureTable& table)
    : benchmark::ConsoleReporter(OO_Tabular), table_(table)
{
}

void FigureReporter::ReportRuns(const std::vector<Run>& reports)
{
    benchmark::ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        table_.Record(run);
    }
}

} // namespace pixmora::bench
