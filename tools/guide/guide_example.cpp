/*
 * Writes the Markdown of the guide's examples from runs of the engine, so the numbers and messages
 * in the text are those the engine gives. GuideExamples holds the fixed list; ExampleContent draws
 * one entry's line and joins the picture link, the working values, the messages and what the entry
 * asks to follow them. ComparisonContent and ReplicationSplitContent make two further parts from
 * runs of their own. Each run goes through the engine's one global drawing state, so runs must
 * follow one another and never overlap.
 */
#include "tools/guide/guide_example.h"

#include "engine/line_draw.h"
#include "tools/guide/example_run.h"
#include "tools/guide/step_table.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <utility>

namespace pixmora::guide {
namespace {

GuideExample Example(std::string name, LineSettings line,
                     GuideExample::Shows shows = GuideExample::Shows::Steps)
{
    return {std::move(name), std::move(line), shows};
}

LineSettings Line(double x0, double y0, double x1, std::int16_t y1, const char* algoCode,
                  std::int16_t lineWidth = 1, const char* primCode = "P1")
{
    return {x0, y0, x1, y1, lineWidth, algoCode, primCode};
}

// The main window's caption of each method.
std::string MethodName(const std::string& algoCode)
{
    if (algoCode == "A1") {
        return "Simple Algorithm";
    }
    if (algoCode == "A2") {
        return "DDA Algorithm";
    }
    // Any code other than A1 and A2 ends here, not A3 alone.
    return "Bresenham's Algorithm";
}

std::string PrimitiveName(const std::string& primCode)
{
    return primCode == "P2" ? "Rectangular Pen" : "Pixel Replication";
}

std::string PointText(const NumberOrText& x, const NumberOrText& y)
{
    return "(" + x.ToText() + "," + y.ToText() + ")";
}

std::string ValuesText(const ExampleRun& run)
{
    return "DX = " + NumberText(run.dx) + ", DY = " + NumberText(static_cast<double>(run.dy)) +
           ", m = " + NumberText(run.m) + ".";
}

std::string MessagesText(const ExampleRun& run)
{
    if (run.prompts.empty()) {
        return "No message.\n";
    }
    const std::string when =
        run.pixelsBeforeFirstPrompt == 0
            ? std::string("Before the first pixel")
            : "After " + std::to_string(run.pixelsBeforeFirstPrompt) + " pixels";
    // One message ends the sentence with a colon; three give ", 3 times in all:". Only the first
    // message's text is quoted below, whatever the later ones say.
    std::string text =
        when + " the program shows, with one OK button" +
        (run.prompts.size() == 1 ? std::string(":")
                                 : ", " + std::to_string(run.prompts.size()) + " times in all:") +
        "\n\n```text\n";
    std::string prompt = run.prompts.front();
    // The message box breaks the line at the carriage return.
    std::replace(prompt.begin(), prompt.end(), '\r', '\n');
    return text + prompt + "\n```\n";
}

std::string PictureLink(const GuideExample& example, const std::string& picture)
{
    const LineSettings& line = example.line;
    std::string what = MethodName(line.algoCode) + ", " + LineText(line);
    // At thickness 1 the picture's text names neither thickness nor primitive.
    if (line.lineWidth > 1) {
        what +=
            ", thickness " + std::to_string(line.lineWidth) + ", " + PrimitiveName(line.primCode);
    }
    return "![The pixels set: " + what + "](guide/" + picture + ".png)\n";
}

// A set drops the order and the repeats, so two runs compare equal when they cover the same
// pixels, however they came to set them.
std::set<std::pair<std::int64_t, std::int64_t>> PixelsOf(const ExampleRun& run)
{
    std::set<std::pair<std::int64_t, std::int64_t>> pixels;
    for (const PixelStep& pixel : run.pixels) {
        pixels.insert({pixel.x, pixel.y});
    }
    return pixels;
}

// The thicknesses from 2 to 15 at which the line sets the same pixels as at
// its own.
std::string SamePenText(const GuideExample& example, const ExampleRun& run)
{
    const auto pixels = PixelsOf(run);
    std::vector<int> same;
    // Each thickness is a full run of its own, with method, primitive and end points kept from the
    // example. The example's own thickness is among those tried: pen-5 meets width 5 again.
    for (std::int16_t width = 2; width <= 15; ++width) {
        LineSettings line = example.line;
        line.lineWidth = width;
        if (PixelsOf(RunExample(line)) == pixels) {
            same.push_back(width);
        }
    }
    // 2 to 15 makes 14 thicknesses, so 14 matches mean that all of them agree. This number has to
    // change together with the loop's bounds.
    if (same.size() == 14) {
        return "Every thickness from 2 to 15 sets exactly these pixels.\n";
    }
    std::string text = "The same pixels come at thickness";
    for (const int width : same) {
        text += " " + std::to_string(width);
    }
    return text + " only.\n";
}

// The rows each column of a line gets, by method.
std::map<std::int64_t, std::int64_t> RowsByColumn(const ExampleRun& run)
{
    std::map<std::int64_t, std::int64_t> rows;
    for (const PixelStep& pixel : run.pixels) {
        // A later pixel in the same column replaces the earlier one. The map therefore describes a
        // line fully only if it sets one pixel a column, as a thin line no steeper than 45 degrees
        // does; the lines compared below, such as 20 across and 10 up, are of that kind.
        rows[pixel.x] = pixel.y;
    }
    return rows;
}

// The method in `base` doesn't matter: it is replaced before each of the three runs, and the rest
// of the settings stay the same for all.
std::string ComparisonOf(const LineSettings& base)
{
    LineSettings line = base;
    line.algoCode = "A1";
    const auto simple = RowsByColumn(RunExample(line));
    line.algoCode = "A2";
    const auto dda = RowsByColumn(RunExample(line));
    line.algoCode = "A3";
    const auto bresenham = RowsByColumn(RunExample(line));
    std::string differing;
    for (const auto& [x, y] : bresenham) {
        const auto simpleRow = simple.find(x);
        const auto ddaRow = dda.find(x);
        // -1 stands for a column the other method left empty. The lines compared here lie at y 0
        // or higher, so it differs from Bresenham's row and the column is listed.
        const std::int64_t simpleY = simpleRow == simple.end() ? -1 : simpleRow->second;
        const std::int64_t ddaY = ddaRow == dda.end() ? -1 : ddaRow->second;
        if (simpleY != y || ddaY != y) {
            differing += "| " + std::to_string(x) + " | " + std::to_string(simpleY) + " | " +
                         std::to_string(ddaY) + " | " + std::to_string(y) + " |\n";
        }
    }
    // Bresenham's method walks the same columns as the other two.
    if (differing.empty()) {
        return "On " + LineText(base) + ", all three methods set the same pixels.\n";
    }
    std::string text = "On " + LineText(base) + ", ";
    // Whole maps are compared here, so a column that only one of the two methods set counts as a
    // difference, even if the table has no row for it.
    text += simple == dda ? std::string("the Simple Algorithm and the DDA set the same pixels")
                          : std::string("the Simple Algorithm and the DDA set different pixels");
    return text +
           "; Bresenham's method sets another row in these columns:\n\n"
           "| x | y, Simple | y, DDA | y, Bresenham |\n|---:|---:|---:|---:|\n" +
           differing;
}

} // namespace

std::string LineText(const LineSettings& line)
{
    return PointText(line.x0, line.y0) + "–" + PointText(line.x1, std::to_string(line.y1));
}

const std::vector<GuideExample>& GuideExamples()
{
    using Shows = GuideExample::Shows;
    // Built at the first call and kept until the program ends, so the reference returned stays
    // good. The names tell the entries apart: method or pen first, then the thickness for the last
    // three, then the end points.
    static const std::vector<GuideExample> examples = {
        Example("simple-0-0-2-1", Line(0, 0, 2, 1, "A1")),
        Example("dda-0-0-2-1", Line(0, 0, 2, 1, "A2")),
        Example("bresenham-0-0-2-1", Line(0, 0, 2, 1, "A3")),
        Example("simple-1-1-3-2", Line(1, 1, 3, 2, "A1")),
        Example("dda-1-1-3-2", Line(1, 1, 3, 2, "A2")),
        Example("bresenham-1-1-3-2", Line(1, 1, 3, 2, "A3")),
        Example("simple-10-20-30-30", Line(10, 20, 30, 30, "A1")),
        Example("dda-10-20-30-30", Line(10, 20, 30, 30, "A2")),
        Example("bresenham-10-20-30-30", Line(10, 20, 30, 30, "A3")),
        Example("simple-0-0-5-10", Line(0, 0, 5, 10, "A1")),
        Example("dda-0-0-5-10", Line(0, 0, 5, 10, "A2")),
        Example("bresenham-0-0-5-10", Line(0, 0, 5, 10, "A3")),
        Example("dda-0-6-6-0", Line(0, 6, 6, 0, "A2")),
        Example("bresenham-0-6-6-0", Line(0, 6, 6, 0, "A3")),
        Example("bresenham-6-4-0-0", Line(6, 4, 0, 0, "A3")),
        Example("simple-3-1-3-6", Line(3, 1, 3, 6, "A1")),
        Example("bresenham-3-1-3-6", Line(3, 1, 3, 6, "A3")),
        Example("replication-4-0-1-8-5", Line(0, 1, 8, 5, "A3", 4, "P1"), Shows::Thickness),
        Example("replication-3-1-1-4-9", Line(1, 1, 4, 9, "A2", 3, "P1"), Shows::Thickness),
        Example("pen-5-0-1-8-5", Line(0, 1, 8, 5, "A3", 5, "P2"), Shows::SamePen),
    };
    return examples;
}

std::string ComparisonName()
{
    return "comparison";
}

std::string ComparisonContent()
{
    // Each comparison ends its own last line, so the added line break leaves a blank line between
    // them, which Markdown needs to end a table or paragraph.
    return ComparisonOf(Line(0, 0, 2, 1, "A1")) + "\n" + ComparisonOf(Line(1, 1, 3, 2, "A1")) +
           "\n" + ComparisonOf(Line(10, 20, 30, 30, "A1"));
}

std::string ReplicationSplitName()
{
    return "replication-split";
}

// One point, a line from (10,10) to itself: its slope 0 gives the vertical run.
std::string ReplicationSplitContent()
{
    std::string table = "| Thickness | Pixels above (or right) | Pixels below (or left) |\n"
                        "|---:|---:|---:|\n";
    for (std::int16_t width = 2; width <= 15; ++width) {
        const ExampleRun run = RunExample(Line(10, 10, 10, 10, "A3", width, "P1"));
        const auto pixels = PixelsOf(run);
        // y grows upwards in a run's pixels, so above 10 is above the point. Row 10 itself is
        // counted on neither side, and a pixel set twice counts once.
        const auto above = std::count_if(pixels.begin(), pixels.end(),
                                         [](const auto& pixel) { return pixel.second > 10; });
        const auto below = std::count_if(pixels.begin(), pixels.end(),
                                         [](const auto& pixel) { return pixel.second < 10; });
        table += "| " + std::to_string(width) + " | " + std::to_string(above) + " | " +
                 std::to_string(below) + " |\n";
    }
    return table;
}

std::string ExampleContent(const GuideExample& example, const std::string& picture)
{
    // The line is drawn once, and the values, the messages and the step table all come from that
    // same run; only the thickness check draws again.
    const ExampleRun run = RunExample(example.line);
    std::string content =
        PictureLink(example, picture) + "\n" + ValuesText(run) + " " + MessagesText(run);
    switch (example.shows) {
    case GuideExample::Shows::Steps:
        content += "\n" + StepTable(run);
        break;
    case GuideExample::Shows::Thickness:
        break;
    case GuideExample::Shows::SamePen:
        content += "\n" + SamePenText(example, run);
        break;
    }
    return content;
}

} // namespace pixmora::guide
