/*
 * Collects benchmark counters in one map, keyed by program, benchmark and counter name, and turns
 * them into table rows. Record fills the entries of this program, under the empty program name,
 * and ReadCounters those of other programs; ValueOf is the lookup that both the rows and AllRan go
 * through. Rows are computed when the table is written, so figures may be added before or after
 * the runs, but runs and foreign counters must be in before WriteTable.
 */
#include "bench/figure_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <utility>

namespace pixmora::bench {
namespace {

std::string Formatted(double value)
{
    // Below 10 three significant digits are kept, so 1.2345 gives "1.23"; from 10 on one decimal,
    // so 123.456 gives "123.5". Text too long for the buffer is cut short.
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

// The figure, the floor, the unit and the ratio are set flush right.
bool IsNumberColumn(std::size_t column)
{
    return column >= 1 && column <= 4;
}

// With five repetitions, the five single runs and aggregates such as the mean are passed over and
// only the median counts.
bool IsMedianOrSingle(const benchmark::BenchmarkReporter::Run& run)
{
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) {
        return run.aggregate_name == "median";
    }
    return run.repetitions <= 1;
}

// Whether the benchmark stopped with SkipWithError.
bool StoppedWithError(const benchmark::BenchmarkReporter::Run& run)
{
#ifdef PIXMORA_BENCHMARK_BEFORE_1_8
    return run.error_occurred;
#else
    // A run skipped with a mere message is not an error here.
    return run.skipped == benchmark::internal::SkippedWithError;
#endif
}

} // namespace

void FigureTable::Add(Figure figure)
{
    figures_.push_back(std::move(figure));
}

void FigureTable::Record(const benchmark::BenchmarkReporter::Run& run)
{
    // A failed run leaves no counters, and failed_ is not reset, so AllRan stays false from here
    // on.
    if (StoppedWithError(run)) {
        failed_ = true;
        return;
    }
    if (IsMedianOrSingle(run)) {
        // function_name is the registered name without suffixes such as the repetition count, so
        // it can match a figure's benchmark. A later run of the same name replaces the earlier
        // counters.
        counters_[""][run.run_name.function_name] = run.counters;
    }
}

// A name missing at any of the three levels gives no value. The lookups use find, as operator[]
// would add empty entries and is not available on a const map.
std::optional<double> FigureTable::ValueOf(const CounterOf& counter) const
{
    const auto program = counters_.find(counter.program);
    if (program == counters_.end()) {
        return std::nullopt;
    }
    const auto run = program->second.find(counter.benchmark);
    if (run == program->second.end()) {
        return std::nullopt;
    }
    const auto found = run->second.find(counter.counter);
    if (found == run->second.end()) {
        return std::nullopt;
    }
    return found->second.value;
}

std::optional<double> FigureTable::FloorValueOf(const Figure& figure) const
{
    if (figure.floorParts.empty()) {
        return ValueOf({FloorOf(figure.benchmark), figure.counter, ""});
    }
    double sum = 0.0;
    for (const CounterOf& part : figure.floorParts) {
        const auto value = ValueOf(part);
        // One missing part voids the whole floor: a partial sum would be too low and make the
        // ratio look too high.
        if (!value) {
            return std::nullopt;
        }
        sum += *value;
    }
    return sum;
}

FigureTable::Row FigureTable::RowOf(const Figure& figure) const
{
    const auto measured = ValueOf({figure.benchmark, figure.counter, ""});
    const auto floor = FloorValueOf(figure);
    std::optional<double> ratio;
    // A floor of zero gives no ratio, which also leaves a ratio target undecided ("-").
    if (measured && floor && *floor > 0.0) {
        ratio = *measured / *floor;
    }
    std::string met = "-";
    if (figure.targetKind == Figure::TargetKind::RatioAtMost && ratio) {
        // The limit itself still meets a ratio target but fails a ValueBelow one. Both compare the
        // unrounded number: with a limit of 16.7, a measured 16.72 is printed as "16.7" and still
        // gets "NO".
        met = *ratio <= figure.targetLimit ? "yes" : "NO";
    } else if (figure.targetKind == Figure::TargetKind::ValueBelow && measured) {
        met = *measured < figure.targetLimit ? "yes" : "NO";
    }
    return {figure.label, Formatted(measured), Formatted(floor),
            figure.unit,  Formatted(ratio),    TargetText(figure),
            met};
}

void FigureTable::WriteTable(std::ostream& out) const
{
    std::vector<Row> rows{{"Figure", "Measured", "Floor", "Unit", "Ratio", "Target", "Met"}};
    for (const Figure& figure : figures_) {
        rows.push_back(RowOf(figure));
    }
    std::array<std::size_t, kColumns> widths{};
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < kColumns; ++column) {
            widths[column] = std::max(widths[column], row[column].size());
        }
    }
    const auto writeRow = [&out, &widths](const Row& row) {
        out << '|';
        for (std::size_t column = 0; column < kColumns; ++column) {
            // The width is the maximum over all rows, header included, so this subtraction cannot
            // wrap around.
            const std::string padding(widths[column] - row[column].size(), ' ');
            out << ' ' << (IsNumberColumn(column) ? padding + row[column] : row[column] + padding)
                << " |";
        }
        out << '\n';
    };
    writeRow(rows.front());
    out << '|';
    for (std::size_t column = 0; column < kColumns; ++column) {
        // The extra dash and the last dash or colon stand under the two spaces around each cell;
        // the colon makes Markdown align the column right.
        out << '-' << std::string(widths[column], '-') << (IsNumberColumn(column) ? ":|" : "-|");
    }
    out << '\n';
    for (std::size_t row = 1; row < rows.size(); ++row) {
        writeRow(rows[row]);
    }
}

bool FigureTable::AllRan() const
{
    if (failed_) {
        return false;
    }
    for (const Figure& figure : figures_) {
        // The benchmarks this program measures for the row; a row none of
        // whose benchmarks ran was left out by a filter.
        std::vector<CounterOf> own{{figure.benchmark, figure.counter, ""}};
        if (figure.floorParts.empty()) {
            own.push_back({FloorOf(figure.benchmark), figure.counter, ""});
        }
        // Parts from other programs are left out, since this program cannot run them. A floor
        // summed from an engine time of another program and a repaint of this one adds only the
        // repaint.
        for (const CounterOf& part : figure.floorParts) {
            if (part.program.empty()) {
                own.push_back(part);
            }
        }
        const auto ran = std::count_if(
            own.begin(), own.end(), [this](const CounterOf& counter) { return ValueOf(counter); });
        // With two own values, none or both present is fine and just one is a failure. The
        // lambda's optional is tested for presence, so a measured 0 counts as ran.
        if (ran != 0 && static_cast<std::size_t>(ran) != own.size()) {
            return false;
        }
    }
    return true;
}

void FigureTable::WriteCounters(std::ostream& out, const std::string& program) const
{
    // Only this program's counters are written; those taken in by ReadCounters are not passed on.
    // Without any recorded run nothing is written.
    const auto own = counters_.find("");
    if (own == counters_.end()) {
        return;
    }
    // 17 significant digits let a double survive the way through text unchanged. The setting stays
    // on the caller's stream.
    out.precision(17);
    for (const auto& [benchmark, counters] : own->second) {
        for (const auto& [counter, value] : counters) {
            out << program << '\t' << benchmark << '\t' << counter << '\t' << value.value << '\n';
        }
    }
}

bool FigureTable::ReadCounters(std::istream& in)
{
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string program;
        std::string benchmark;
        std::string counter;
        std::string valueText;
        // An empty program name is refused because that key holds this program's own runs. An
        // empty line fails here too. Lines read before a bad one stay stored.
        if (!std::getline(fields, program, '\t') || program.empty() ||
            !std::getline(fields, benchmark, '\t') || !std::getline(fields, counter, '\t') ||
            !std::getline(fields, valueText)) {
            return false;
        }
        std::istringstream valueIn(valueText);
        double value = 0.0;
        if (!(valueIn >> value)) {
            return false;
        }
        counters_[program][benchmark][counter] = benchmark::Counter(value);
    }
    return true;
}

} // namespace pixmora::bench
