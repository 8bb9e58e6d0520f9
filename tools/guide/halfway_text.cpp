/*
 * Builds three sentences of the guide by running the engine and the dialog's number readers and
 * wording what they did with values such as 20.5. The parts about lines collect their halfway
 * values with HalfwayRows, name the common side with SideTaken, and rerun the same line under
 * another algorithm code through RowAt to compare rows. A rounding that SideTaken cannot put into
 * words throws instead of reaching the guide. HalfwayRows also refuses an empty result, and the
 * later helpers lean on both checks.
 */
#include "tools/guide/halfway_text.h"

#include "engine/number_reader.h"
#include "tools/guide/example_run.h"
#include "tools/guide/guide_example.h"
#include "tools/guide/step_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace pixmora::guide {
namespace {

// A value halfway between two whole numbers, and the whole number the
// program took for it.
struct Halfway
{
    double value = 0.0;
    std::int64_t taken = 0;
    // Stays 0 for a typed Y1, which has no column. The brace initialisers below depend on the
    // order value, taken, x.
    std::int64_t x = 0; // the column, for a y of a line
};

// Uses floor because a plain cast cuts towards zero: for -2.5 floor gives -3, the cast alone -2.
std::int64_t Lower(const Halfway& halfway)
{
    return static_cast<std::int64_t>(std::floor(halfway.value));
}

// A halfway value is never whole, so one above its floor is its other neighbour: 20.5 gives 21.
std::int64_t Upper(const Halfway& halfway)
{
    return Lower(halfway) + 1;
}

// The neighbour not taken: 21 when 20.5 went to 20. It means something only once SideTaken has
// confirmed that the taken number is a neighbour.
std::int64_t Other(const Halfway& halfway)
{
    return halfway.taken == Lower(halfway) ? Upper(halfway) : Lower(halfway);
}

// One half has an exact binary form, so the comparison needs no tolerance; a value even slightly
// off the half does not count. Floor makes it hold below zero too: -2.5 - (-3) is 0.5.
bool IsHalfway(double value)
{
    return value - std::floor(value) == 0.5;
}

// Expects one of the two neighbours, since whatever is not the upper one is called lower.
std::string SideOf(const Halfway& halfway, std::int64_t row)
{
    return row == Upper(halfway) ? "upper" : "lower";
}

// The values follow the member order of LineSettings. Y1 alone is a 16-bit whole number, so a
// fraction can be given for the other three coordinates but not for it.
LineSettings Line(double x0, double y0, double x1, std::int16_t y1, const char* algoCode)
{
    return {x0, y0, x1, y1, 1, algoCode, "P1"};
}

// "20.5 gives 20, 21.5 gives 22"
std::string GivesText(const std::vector<Halfway>& values)
{
    std::string text;
    for (const Halfway& halfway : values) {
        text += (text.empty() ? "" : ", ") + NumberText(halfway.value) + " gives " +
                std::to_string(halfway.taken);
    }
    return text;
}

// The side every value went to: "even", "odd", "upper" or "lower", the first
// that holds for them all.
std::string SideTaken(const std::vector<Halfway>& values)
{
    const auto all = [&values](const auto& holds) {
        return std::all_of(values.begin(), values.end(), holds);
    };
    // Must come first: 20.5 taken as 18 would otherwise pass as "even".
    if (!all([](const Halfway& h) { return h.taken == Lower(h) || h.taken == Upper(h); })) {
        throw std::runtime_error("the program takes neither neighbour of a halfway value: " +
                                 GivesText(values));
    }
    // Parity is tried before direction, so a single value is always called even or odd. It takes
    // two neighbouring halves to tell the rules apart: 20.5 and 21.5 giving 20 and 22 is "even",
    // giving 21 and 22 is "upper". An empty list would also come out as "even", so callers must
    // pass at least one value.
    if (all([](const Halfway& h) { return h.taken % 2 == 0; })) {
        return "even";
    }
    // Compared with 0 and not with 1, because the remainder of a negative odd number is -1.
    if (all([](const Halfway& h) { return h.taken % 2 != 0; })) {
        return "odd";
    }
    if (all([](const Halfway& h) { return h.taken == Upper(h); })) {
        return "upper";
    }
    if (all([](const Halfway& h) { return h.taken == Lower(h); })) {
        return "lower";
    }
    throw std::runtime_error("the program rounds halfway values to no one side: " +
                             GivesText(values));
}

// The row the engine set in column x when it drew the line.
std::int64_t RowAt(const LineSettings& line, std::int64_t x)
{
    const ExampleRun run = RunExample(line);
    // Takes the first pixel plotted in the column, should there be several.
    const auto pixel = std::find_if(run.pixels.begin(), run.pixels.end(),
                                    [x](const PixelStep& step) { return step.x == x; });
    if (pixel == run.pixels.end()) {
        throw std::runtime_error(line.algoCode + " sets no pixel in column " + std::to_string(x) +
                                 " of " + LineText(line));
    }
    return pixel->y;
}

// The columns of a line at which the Simple Algorithm's exact y lies halfway
// between two rows, with the row the engine set there.
std::vector<Halfway> HalfwayRows(const LineSettings& line)
{
    const ExampleRun run = RunExample(line);
    std::vector<Halfway> rows;
    for (std::size_t index = 0; index < run.pixels.size(); ++index) {
        // The index ties the computed y to the pixel of the same step, so the exact value and the
        // row the engine chose describe one point.
        const double y = SimpleValue(run, index);
        if (IsHalfway(y)) {
            rows.push_back({y, run.pixels[index].y, run.pixels[index].x});
        }
    }
    // Callers use front() on the result and hand it to SideTaken, so an empty list must not leave
    // here.
    if (rows.empty()) {
        throw std::runtime_error("no exact y of " + LineText(line) +
                                 " lies halfway between two rows");
    }
    return rows;
}

// The DDA rounds the same halfway values as the Simple Algorithm: the guide
// says the two set the same pixels.
void CheckDdaAgrees(const LineSettings& simple, const std::vector<Halfway>& rows)
{
    // Only the algorithm code changes, so a differing row can come only from the method.
    LineSettings dda = simple;
    dda.algoCode = "A2";
    for (const Halfway& halfway : rows) {
        const std::int64_t row = RowAt(dda, halfway.x);
        if (row != halfway.taken) {
            throw std::runtime_error("on " + LineText(simple) + " the Simple Algorithm gives " +
                                     NumberText(halfway.value) + " row " +
                                     std::to_string(halfway.taken) + ", the DDA row " +
                                     std::to_string(row));
        }
    }
}

std::string SimpleHalfwayContent()
{
    // The slope is 10 / 20 = 0.5, so odd columns fall halfway: 20.5 at x = 11, 21.5 at x = 13.
    const LineSettings line = Line(10, 20, 30, 30, "A1");
    const std::vector<Halfway> rows = HalfwayRows(line);
    // Two values are enough to show the rule in the text, while SideTaken below still judges every
    // row found.
    const std::vector<Halfway> firstTwo(
        rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(2, std::ssize(rows)));
    return "A value exactly halfway between two rows goes to the " + SideTaken(rows) + " one: on " +
           LineText(line) + ", " + GivesText(firstTwo) + ".\n";
}

// Gives a clause that continues a sentence, hence the leading comma. On (10,20) to (30,30)
// Bresenham's P starts at 2 × 10 - 20 = 0, and the rule BresenhamTable checks steps up at P ≥ 0,
// so x = 11 gets row 21, the upper one.
std::string BresenhamBeside(const LineSettings& simple, const Halfway& halfway)
{
    LineSettings bresenham = simple;
    bresenham.algoCode = "A3";
    const std::int64_t row = RowAt(bresenham, halfway.x);
    if (row == halfway.taken) {
        return ", and so does Bresenham's method";
    }
    return ", while Bresenham's method takes the " + SideOf(halfway, row) + " row, " +
           std::to_string(row);
}

// Runs only Bresenham's method; "all three" holds because CheckDdaAgrees has already matched the
// DDA with the Simple Algorithm on this line.
std::string AllThreeOn(const LineSettings& simple, const Halfway& halfway)
{
    LineSettings bresenham = simple;
    bresenham.algoCode = "A3";
    const std::int64_t row = RowAt(bresenham, halfway.x);
    return row == halfway.taken ? "all three methods agree"
                                : "Bresenham's method takes row " + std::to_string(row);
}

// How the Simple Algorithm and the DDA round a y halfway between two rows,
// beside Bresenham's method, on two lines of the first lesson.
std::string ComparisonHalfwayContent()
{
    const LineSettings apart = Line(10, 20, 30, 30, "A1");
    const LineSettings together = Line(1, 1, 3, 2, "A1");
    const std::vector<Halfway> apartRows = HalfwayRows(apart);
    const std::vector<Halfway> togetherRows = HalfwayRows(together);
    // Both checks must pass before the text below speaks of the Simple Algorithm and the DDA
    // together.
    CheckDdaAgrees(apart, apartRows);
    CheckDdaAgrees(together, togetherRows);
    // One side is sought for both lines at once, since the text uses the same word for each. With
    // 20.5 to 20, 21.5 to 22 and 1.5 to 2 that word is "even".
    std::vector<Halfway> all = apartRows;
    all.insert(all.end(), togetherRows.begin(), togetherRows.end());
    const std::string side = SideTaken(all);
    const Halfway& first = apartRows.front();
    const Halfway& second = togetherRows.front();
    // Even or odd does not tell the direction, so it is added: 1.5 going to 2 is the upper row.
    // With "upper" or "lower" it would only repeat the word.
    const std::string whichRow = side == "even" || side == "odd"
                                     ? ", which is the " + SideOf(second, second.taken) + " row"
                                     : std::string();
    return "Where the exact y lies halfway between two rows, as " + NumberText(first.value) +
           " at x = " + std::to_string(first.x) + " on " + LineText(apart) +
           ", the Simple Algorithm and the DDA round to the " + side + " row (" +
           std::to_string(first.taken) + ", not " + std::to_string(Other(first)) + ")" +
           BresenhamBeside(apart, first) + ". On " + LineText(together) + " the halfway value " +
           NumberText(second.value) + " at x = " + std::to_string(second.x) + " goes to the " +
           side + " row " + std::to_string(second.taken) + whichRow + ", and " +
           AllThreeOn(together, second) + ".\n";
}

// Y1 as the line data dialog reads it from its box while the user types.
std::string Y1HalfwayContent()
{
    std::vector<Halfway> values;
    // Neighbouring halves, so that parity and direction can be told apart: 6 and 8 mean even, 7
    // and 8 mean upper.
    for (const char* typed : {"6.5", "7.5"}) {
        const std::optional<std::int16_t> y1 = ReadInteger16(typed);
        const std::optional<double> value = ReadDecimalNumber(typed);
        if (!y1 || !value) {
            throw std::runtime_error(std::string("the dialog does not read Y1 ") + typed);
        }
        // The decimal reader gives the value as typed, the 16-bit reader the whole number made of
        // it.
        values.push_back({*value, *y1});
    }
    const Halfway& first = values.front();
    return "A Y1 exactly halfway between two whole numbers goes to the " + SideTaken(values) +
           " one: " + GivesText(values) + ". So the panel may read (100," +
           NumberText(first.value) +
           ") for a line that ends at y = " + std::to_string(first.taken) + ".\n";
}

} // namespace

// The keys must match the names of the guide's generated blocks and differ from the other parts'
// names, because the caller merges this map and a merge leaves out a key already there. A failure
// in one part throws and yields no map at all.
std::map<std::string, std::string> HalfwayParts()
{
    return {{"simple-halfway", SimpleHalfwayContent()},
            {"comparison-halfway", ComparisonHalfwayContent()},
            {"y1-halfway", Y1HalfwayContent()}};
}

} // namespace pixmora::guide
