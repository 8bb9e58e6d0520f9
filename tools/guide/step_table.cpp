/*
 * Turns a finished engine run into a Markdown table and proves each row on the way. StepTable
 * picks a builder by algorithm code; the builder recomputes the method's value for each pixel,
 * checks it against the row the engine kept, and only then adds the row. The first mismatch throws
 * through Fail, so no partial table is returned. SimpleValue and NumberText also serve the guide's
 * prose, which therefore shows the same numbers as the tables.
 */
#include "tools/guide/step_table.h"

#include "engine/rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <system_error>

namespace pixmora::guide {
namespace {

std::string IntegerText(std::int64_t value)
{
    return std::to_string(value);
}

std::string PixelText(const PixelStep& pixel)
{
    return "(" + IntegerText(pixel.x) + ", " + IntegerText(pixel.y) + ")";
}

std::string StepName(std::size_t index)
{
    return index == 0 ? std::string("start") : std::to_string(index);
}

// A coordinate that holds no number becomes NaN, which carries through the arithmetic instead of
// passing for a real coordinate such as 0.
double NumberOf(const NumberOrText& value)
{
    return value.ToNumber().value_or(std::nan(""));
}

// Never returns, so the checks that call it can go on as if their condition held.
[[noreturn]] void Fail(const ExampleRun& run, std::size_t index, const std::string& what)
{
    throw std::runtime_error("(" + run.line.x0.ToText() + "," + run.line.y0.ToText() + ")-(" +
                             run.line.x1.ToText() + "," + IntegerText(run.line.y1) + ") " +
                             run.line.algoCode + ", step " + StepName(index) + ": " + what);
}

// The pixel of a step is the current point the engine kept for it.
void CheckPixelIsCurrentPoint(const ExampleRun& run, std::size_t index)
{
    const PixelStep& pixel = run.pixels[index];
    // Compared as doubles, so a current x with a fraction fails instead of being cut to a matching
    // column.
    if (static_cast<double>(pixel.x) != pixel.curX || pixel.y != pixel.curY) {
        Fail(run, index, "the pixel set is not the current point");
    }
}

// A value the method rounds gives the row the engine chose.
void CheckRoundsToRow(const ExampleRun& run, std::size_t index, double value)
{
    // Rounds with the function from engine/rounding.h, so a halfway value such as 20.5 is judged
    // by that function's rule and not by std::round's.
    if (RoundToInt64(value) != run.pixels[index].curY) {
        Fail(run, index, NumberText(value) + " does not round to the row the engine chose");
    }
}

// An empty cell still gets its bars, which keeps the column count equal to the header's.
std::string Row(std::initializer_list<std::string> cells)
{
    std::string row = "|";
    for (const std::string& cell : cells) {
        row += " " + cell + " |";
    }
    return row + "\n";
}

std::string SimpleTable(const ExampleRun& run)
{
    std::string table =
        Row({"Step", "x", "y = m × (x − X0) + Y0", "Pixel set (x, y)"}) + "|---:|---:|---:|---|\n";
    for (std::size_t index = 0; index < run.pixels.size(); ++index) {
        const PixelStep& pixel = run.pixels[index];
        CheckPixelIsCurrentPoint(run, index);
        const double y = SimpleValue(run, index);
        CheckRoundsToRow(run, index, y);
        table += Row({StepName(index), NumberText(pixel.curX), NumberText(y), PixelText(pixel)});
    }
    return table;
}

std::string DdaTable(const ExampleRun& run)
{
    const double y0 = NumberOf(run.line.y0);
    std::string table =
        Row({"Step k", "x", "y = Y0 + k × m", "Pixel set (x, y)"}) + "|---:|---:|---:|---|\n";
    for (std::size_t index = 0; index < run.pixels.size(); ++index) {
        const PixelStep& pixel = run.pixels[index];
        CheckPixelIsCurrentPoint(run, index);
        const auto k = static_cast<std::int64_t>(index);
        // The step counter already counts the next step when a point is plotted.
        if (index > 0 && pixel.stepNo != k + 1) {
            Fail(run, index, "the DDA's step counter is not the step's");
        }
        // One product per step and not a running sum, so additions build up no error: with Y0 = 20
        // and m = 0.5, step 3 gives 21.5. The start skips the product because 0 times an infinite
        // slope is NaN.
        const double y = index == 0 ? y0 : y0 + static_cast<double>(k) * run.m;
        CheckRoundsToRow(run, index, y);
        table += Row({StepName(index), NumberText(pixel.curX), NumberText(y), PixelText(pixel)});
    }
    return table;
}

// The decision value is local to the method: it starts at 2 DY - DX and
// moves by 2 DY or 2 (DY - DX) as the engine's DX and DY give. Its sign
// must tell every step the engine took, up or not.
std::string BresenhamTable(const ExampleRun& run)
{
    std::string table = Row({"Step", "P before", "Choice", "Pixel set (x, y)", "P after"}) +
                        "|---:|---:|---|---|---:|\n";
    const double dy = static_cast<double>(run.dy);
    // For (10,20) to (30,30), DX is 20 and DY is 10, so P starts at 0. Step 1 goes up and leaves 0
    // + 2 × (10 - 20) = -20; step 2 stays and leaves -20 + 20 = 0, and the pattern repeats.
    std::int64_t p = RoundToInt64(2.0 * dy - run.dx);
    for (std::size_t index = 0; index < run.pixels.size(); ++index) {
        const PixelStep& pixel = run.pixels[index];
        CheckPixelIsCurrentPoint(run, index);
        // The start point involves no choice and has no pixel before it to measure a rise from;
        // its row only shows the first P.
        if (index == 0) {
            table += Row(
                {"start", "", "start point", PixelText(pixel), IntegerText(p) + " = 2 × DY − DX"});
            continue;
        }
        const std::int64_t rise = pixel.curY - run.pixels[index - 1].curY;
        const bool up = p >= 0;
        // P at exactly 0 counts as up. A rise other than 0 or 1, such as a step down, fails
        // whatever P is.
        if (rise != (up ? 1 : 0)) {
            Fail(run, index, "the engine's step does not follow P = " + IntegerText(p));
        }
        const std::int64_t before = p;
        // P changes only after the check, since a step is chosen by the value left from the step
        // before.
        p = up ? RoundToInt64(static_cast<double>(p) + 2.0 * (dy - run.dx)) : p + 2 * run.dy;
        table += Row({StepName(index), IntegerText(before),
                      up ? std::string("P ≥ 0: y + 1") : std::string("P < 0: y stays"),
                      PixelText(pixel), IntegerText(p)});
    }
    return table;
}

} // namespace

double SimpleValue(const ExampleRun& run, std::size_t index)
{
    const double y0 = NumberOf(run.line.y0);
    // The access through at() throws for an index beyond the run. On (10,20) to (30,30), x = 13
    // gives 0.5 × 3 + 20 = 21.5.
    const double offset = run.pixels.at(index).curX - NumberOf(run.line.x0);
    // At x = X0 the value is Y0 itself, whatever the slope.
    return index == 0 || offset == 0.0 ? y0 : run.m * offset + y0;
}

std::string NumberText(double value)
{
    // Handled before to_chars, which would write "inf".
    if (std::isinf(value)) {
        return value > 0 ? "∞" : "-∞";
    }
    // Also catches negative zero, which to_chars would write as "-0".
    if (value == 0.0) {
        return "0";
    }
    // The shortest form of a double takes at most 24 characters, so 32 are enough.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{}) {
        throw std::runtime_error("a number the guide cannot write");
    }
    // Built from the two pointers because to_chars writes no terminating null.
    return {text.data(), result.ptr};
}

std::string StepTable(const ExampleRun& run)
{
    // Checked before the method, so a thick line is refused whatever its algorithm code.
    if (run.line.lineWidth != 1) {
        throw std::runtime_error("a table of steps is for a line one pixel thick");
    }
    if (run.line.algoCode == "A1") {
        return SimpleTable(run);
    }
    if (run.line.algoCode == "A2") {
        return DdaTable(run);
    }
    if (run.line.algoCode == "A3") {
        return BresenhamTable(run);
    }
    // A new method needs its own branch above; until then its code ends here instead of giving an
    // empty table.
    throw std::runtime_error("a table of steps for a method the program does not have");
}

} // namespace pixmora::guide
