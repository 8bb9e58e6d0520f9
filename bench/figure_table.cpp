#include "bench/figure_table.h"

#include <cstdio>
#include <utility>

namespace pixmora::bench {
namespace {

std::string Formatted(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, value < 10.0 ? "%.3g" : "%.1f", value);
    return text;
}

std::string Formatted(const std::optional<double>& value)
{
    return value ? Formatted(*value) : "-";
}

std::string TargetText(const Figure& figure)
{
    if (figure.targetKind == Figure::TargetKind::None) {
        return "(reference)";
    }
    if (figure.targetKind == Figure::TargetKind::RatioAtMost) {
        return "<= " + Formatted(figure.targetLimit) + "x floor";
    }
    return "< " + Formatted(figure.targetLimit) + " " + figure.unit;
}

bool IsMedianOrSingle(const benchmark::BenchmarkReporter::Run& run)
{
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) {
        return run.aggregate_name == "median";
    }
    return run.repetitions <= 1;
}

} // namespace

void FigureTable::Add(Figure figure)
{
    figures_.push_back(std::move(figure));
}

void FigureTable::Record(const benchmark::BenchmarkReporter::Run& run)
{
    if (run.error_occurred) {
        failed_ = true;
        return;
    }
    if (IsMedianOrSingle(run)) {
        counters_[run.run_name.function_name] = run.counters;
    }
}

std::optional<double> FigureTable::ValueOf(const std::string& benchmark,
                                           const std::string& counter) const
{
    const auto run = counters_.find(benchmark);
    if (run == counters_.end()) {
        return std::nullopt;
    }
    const auto found = run->second.find(counter);
    if (found == run->second.end()) {
        return std::nullopt;
    }
    return found->second.value;
}

void FigureTable::WriteRows(std::ostream& out) const
{
    for (const Figure& figure : figures_) {
        const auto measured = ValueOf(figure.benchmark, figure.counter);
        const auto floor = ValueOf(FloorOf(figure.benchmark), figure.counter);
        std::optional<double> ratio;
        if (measured && floor && *floor > 0.0) {
            ratio = *measured / *floor;
        }
        std::string met = "-";
        if (figure.targetKind == Figure::TargetKind::RatioAtMost && ratio) {
            met = *ratio <= figure.targetLimit ? "yes" : "NO";
        } else if (figure.targetKind == Figure::TargetKind::ValueBelow && measured) {
            met = *measured < figure.targetLimit ? "yes" : "NO";
        }
        out << figure.label << '\t' << Formatted(measured) << '\t' << Formatted(floor) << '\t'
            << figure.unit << '\t' << Formatted(ratio) << '\t' << TargetText(figure) << '\t' << met
            << '\n';
    }
}

bool FigureTable::AllRan() const
{
    if (failed_) {
        return false;
    }
    for (const Figure& figure : figures_) {
        if (!ValueOf(figure.benchmark, figure.counter) ||
            !ValueOf(FloorOf(figure.benchmark), figure.counter)) {
            return false;
        }
    }
    return true;
}

} // namespace pixmora::bench
