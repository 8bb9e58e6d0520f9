// Draws whatever lines the input describes and checks what must hold for any
// drawing state: no crash and no sanitizer report, no pixel changed but those
// the line's PSets ask for inside the 400 x 300 area, only the engine's own
// messages, and nothing drawn for a line whose points do not read as numbers.
// Each line is then drawn again straight into a raster, whose pixels the engine
// sets inline, and must come out the same.
//
// An input is up to four lines, drawn one after the other on one area, so
// that each line starts from the working values the last one left. A line is:
//   colours    one byte: bit 0, a BackColor (4 bytes) follows; bit 1, a
//              ForeColor (4 bytes) follows
//   X0 Y0 X1   each a tag byte, by its value mod 5: 0 empty; 1 a whole number
//              (int16); 2 an int16 plus a byte / 256; 3 any double (8 bytes);
//              4 text (a length byte, then the bytes)
//   Y1         int16
//   LineWidth  int16
//   AlgoCode   a byte, mod 4: "A1", "A2", "A3", or text (as above)
//   PrimCode   a byte, mod 3: "P1", "P2", or text
// Numbers are in the machine's byte order. An input that ends early reads on
// as zero bytes.

#include "engine/drawing_state.h"
#include "engine/line_draw.h"
#include "fuzz/byte_reader.h"
#include "fuzz/checking_surface.h"
#include "fuzz/require.h"
#include "fuzz/sixteen_bit_range.h"
#include "surface/raster_surface.h"
#include "tests/support/engine/drawing_state_description.h"
#include "tests/support/engine/expected_prompts.h"
#include "tests/support/engine/line_settings.h"
#include "tests/support/engine/printable.h"
#include "tests/support/standins/message_recorder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace pixmora::fuzz {
namespace {

constexpr std::size_t kMaxLines = 4;
// Inputs that would ask for more pixels and messages than this are skipped:
// they find nothing new and only slow the fuzzer down.
constexpr std::uint64_t kMaxWork = 1'000'000;

struct LineInput
{
    std::optional<Color> backColor;
    std::optional<Color> foreColor;
    LineSettings settings;
};

NumberOrText DecodePoint(ByteReader& reader)
{
    switch (reader.Byte() % 5) {
    case 0:
        return {};
    case 1:
        return static_cast<double>(reader.Raw<std::int16_t>());
    case 2: {
        const double whole = reader.Raw<std::int16_t>();
        return whole + reader.Byte() / 256.0;
    }
    case 3:
        return reader.Raw<double>();
    default:
        return reader.Text();
    }
}

std::string DecodeCode(ByteReader& reader, char letter, unsigned validCodes)
{
    const unsigned choice = reader.Byte() % (validCodes + 1);
    if (choice == validCodes) {
        return reader.Text();
    }
    return std::string{letter, static_cast<char>('1' + choice)};
}

LineInput DecodeLine(ByteReader& reader)
{
    LineInput line;
    const std::uint8_t colours = reader.Byte();
    if ((colours & 1U) != 0) {
        line.backColor = reader.Raw<Color>();
    }
    if ((colours & 2U) != 0) {
        line.foreColor = reader.Raw<Color>();
    }
    LineSettings& settings = line.settings;
    settings.x0 = DecodePoint(reader);
    settings.y0 = DecodePoint(reader);
    settings.x1 = DecodePoint(reader);
    settings.y1 = reader.Raw<std::int16_t>();
    settings.lineWidth = reader.Raw<std::int16_t>();
    settings.algoCode = DecodeCode(reader, 'A', 3);
    settings.primCode = DecodeCode(reader, 'P', 2);
    return line;
}

bool IsMethodCode(const std::string& code)
{
    return code == "A1" || code == "A2" || code == "A3";
}

// A point field as the line check reads it: a number from -32768 to 32767.
std::optional<double> PointValue(const NumberOrText& field)
{
    const auto number = field.ToNumber();
    if (!number || !FitsSixteenBits(*number)) {
        return std::nullopt;
    }
    return number;
}

// The message for the first point field that fails the check, if one does.
std::optional<std::string> BadPointPrompt(const LineSettings& line)
{
    if (!PointValue(line.x0)) {
        return kX0NotANumber;
    }
    if (!PointValue(line.y0)) {
        return kY0NotANumber;
    }
    if (!PointValue(line.x1)) {
        return kX1NotANumber;
    }
    return std::nullopt;
}

// The pixels one point of the line sets: the centre, and for a width above 1
// the primitive's run or pen (an unknown primitive adds nothing).
std::uint64_t PixelsPerPoint(const LineSettings& line)
{
    if (line.lineWidth <= 1) {
        return 1;
    }
    if (line.primCode == "P1") {
        return static_cast<std::uint64_t>(line.lineWidth);
    }
    return line.primCode == "P2" ? 9 : 1;
}

// The first and last column a line's walk may reach.
struct Columns
{
    double x0;
    double x1;
};

// The columns of a line whose X0 and X1 pass the check, or nothing.
std::optional<Columns> ColumnsOf(const LineSettings& line)
{
    const auto x0 = PointValue(line.x0);
    const auto x1 = PointValue(line.x1);
    if (!x0 || !x1) {
        return std::nullopt;
    }
    return Columns{*x0, *x1};
}

// The points every line plots: the start point, and for the Simple method the
// start point again as its first column, when the walk has one.
std::size_t MinPoints(const LineSettings& line, const Columns& columns)
{
    const bool walks = columns.x1 >= columns.x0;
    return line.algoCode == "A1" && walks ? 2 : 1;
}

// An upper bound on the points a line plots: the start point (twice for the
// Simple method), then one for each column from X0 + 1 up to X1, and one more
// for rounding along a walk in fractional steps.
std::uint64_t MaxPoints(const Columns& columns)
{
    const double x0 = columns.x0;
    const double x1 = columns.x1;
    const double walked = x1 >= x0 ? std::floor(x1 - x0) : 0.0; // at most 65535
    return static_cast<std::uint64_t>(walked) + 3;
}

// An upper bound on the pixels and messages a line asks for, worked out from
// its settings without drawing it.
std::uint64_t MaxWork(const LineSettings& line)
{
    if (!IsMethodCode(line.algoCode)) {
        return 0;
    }
    const auto columns = ColumnsOf(line);
    if (BadPointPrompt(line) || !columns) {
        return 1;
    }
    // The points' pixels or "Invalid Line Width" messages, and the slope warning.
    return MaxPoints(*columns) * PixelsPerPoint(line) + 1;
}

void PrintLine(const DrawingState& state)
{
    std::fprintf(stderr, "line:\n%s", DescribeSettings(state).c_str());
}

// The messages of one line, and for each how many drawing area calls the line
// had made when it was shown.
struct LineMessages
{
    MessageRecorder recorder;
    std::vector<std::size_t> surfaceCallsBefore;
};

// A line as drawn: its settings, its state before and after, and what it did.
struct LineOutcome
{
    const LineSettings& settings;
    const DrawingState& before;
    const DrawingState& after;
    const CheckingSurface& surface;
    const std::vector<std::string>& prompts;
    const std::vector<std::size_t>& surfaceCallsBefore;
};

void That(const LineOutcome& line, bool holds, const char* what)
{
    if (!holds) {
        PrintLine(line.before);
        for (const std::string& prompt : line.prompts) {
            std::fprintf(stderr, "prompt: \"%s\"\n", Printable(prompt).c_str());
        }
        Fail(what);
    }
}

void CheckRefusedLine(const LineOutcome& line, const std::string& expected)
{
    That(line, line.prompts.size() == 1, "a refused line showed other than one message");
    That(line, line.prompts.front() == expected,
         "a refused line named other than its first bad point");
    That(line, line.surface.CallCount() == 0, "a refused line used the drawing area");
    That(line, DescribeWorkingValues(line.after) == DescribeWorkingValues(line.before),
         "a refused line changed a working value");
}

void CheckDrawnLine(const LineOutcome& line, const Columns& columns)
{
    const auto& prompts = line.prompts;
    std::size_t next = 0;
    if (!(line.after.M >= 0.0 && line.after.M <= 1.0)) {
        That(line, !prompts.empty() && prompts.front() == kSlopeWarning,
             "a slope outside 0..1 was not warned about first");
        That(line, line.surfaceCallsBefore.front() == 0,
             "the slope warning came after the first pixel");
        next = 1;
    }
    const std::size_t widthMessages = prompts.size() - next;
    for (; next < prompts.size(); ++next) {
        That(line, prompts[next] == kInvalidLineWidth, "an unexpected message while drawing");
    }
    const std::size_t minPoints = MinPoints(line.settings, columns);
    const std::int16_t lineWidth = line.settings.lineWidth;
    if (lineWidth <= 0) {
        That(line, line.surface.CallCount() == 0, "a line of width 0 or less set pixels");
        That(line, lineWidth < 0 ? widthMessages == 0 : widthMessages >= minPoints,
             "\"Invalid Line Width\" is not shown at every point of a width 0 line only");
        return;
    }
    That(line, widthMessages == 0, "\"Invalid Line Width\" on a line of positive width");
    const std::uint64_t perPoint = PixelsPerPoint(line.settings);
    That(line, line.surface.PSetCount() % perPoint == 0,
         "a point set other than its width's or pen's pixels");
    That(line, line.surface.PSetCount() / perPoint >= minPoints, "the start point was not plotted");
}

void CheckLine(const LineOutcome& line)
{
    That(line, DescribeSettings(line.after) == DescribeSettings(line.before),
         "drawing changed a setting");
    That(line, line.surface.RasterMatches(),
         "a pixel changed that no PSet inside the area asked for");
    That(line, line.surface.PSetCount() + line.prompts.size() <= MaxWork(line.settings),
         "the line set more pixels or showed more messages than its columns allow");
    if (!IsMethodCode(line.settings.algoCode)) {
        That(line,
             line.prompts.empty() && line.surface.CallCount() == 0 &&
                 DescribeWorkingValues(line.after) == DescribeWorkingValues(line.before),
             "an unknown method code did something");
    } else if (const auto badPoint = BadPointPrompt(line.settings)) {
        CheckRefusedLine(line, *badPoint);
    } else if (const auto columns = ColumnsOf(line.settings)) {
        // Points that pass the check always have their columns.
        CheckDrawnLine(line, *columns);
    }
}

// The program's own drawing areas are set inline rather than through the
// interface: the line drawn again from the same state straight into a raster
// must leave the same pixels, messages and working values as it did through
// the checking surface.
void CheckInlinePath(const LineOutcome& line, const RasterSurface& checked, RasterSurface& direct)
{
    DrawingState& state = modGlobals::drawingState;
    state = line.before;
    MessageRecorder messages;
    {
        const modLineDraw::Binding binding(direct, messages);
        modLineDraw::DrawLine();
    }
    That(line, direct.Pixels() == checked.Pixels(),
         "the inline path set other pixels than the interface");
    That(line, messages.Prompts() == line.prompts,
         "the inline path showed other messages than the interface");
    That(line, DescribeWorkingValues(state) == DescribeWorkingValues(line.after),
         "the inline path left other working values than the interface");
}

// Both areas take the same colours, so that they hold the same picture.
void SetColours(const LineInput& line, CheckingSurface& surface, RasterSurface& direct)
{
    if (line.backColor) {
        surface.SetBackColor(*line.backColor);
        direct.SetBackColor(*line.backColor);
    }
    if (line.foreColor) {
        surface.SetForeColor(*line.foreColor);
        direct.SetForeColor(*line.foreColor);
    }
}

void DrawAndCheck(const LineInput& line, const RasterSurface& checked, CheckingSurface& surface,
                  RasterSurface& direct, LineMessages& messages)
{
    SetColours(line, surface, direct);
    SetLine(line.settings);
    DrawingState& state = modGlobals::drawingState;
    const DrawingState before = state;

    messages.recorder.Clear();
    messages.surfaceCallsBefore.clear();
    surface.BeginLine();
    modLineDraw::DrawLine();
    surface.EndLine();
    const DrawingState after = state;
    const LineOutcome outcome{line.settings,
                              before,
                              after,
                              surface,
                              messages.recorder.Prompts(),
                              messages.surfaceCallsBefore};
    CheckLine(outcome);
    CheckInlinePath(outcome, checked, direct);
}

} // namespace
} // namespace pixmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pixmora;
    using namespace pixmora::fuzz;

    ByteReader reader(data, size);
    std::vector<LineInput> lines;
    std::uint64_t work = 0;
    while (!reader.AtEnd() && lines.size() < kMaxLines) {
        lines.push_back(DecodeLine(reader));
        work += MaxWork(lines.back().settings);
    }
    if (work > kMaxWork) {
        return -1; // not worth keeping in the corpus
    }

    // One area for every input. It keeps its picture from one input to the
    // next (the engine never reads it, and clearing 400 x 300 pixels would
    // cost more than most lines); the checking surface follows it all along,
    // so a wrong pixel is still caught in the input that set it.
    static RasterSurface raster;
    static CheckingSurface surface(raster);
    // The same picture, drawn by the engine with its pixels set inline.
    static RasterSurface direct;
    static LineMessages messages;
    messages.recorder.OnShow([](const std::string& /*prompt*/) {
        messages.surfaceCallsBefore.push_back(surface.CallCount());
    });
    surface.SetForeColor(kBlack);
    direct.SetForeColor(kBlack);
    modGlobals::drawingState = DrawingState{};
    const modLineDraw::Binding binding(surface, messages.recorder);
    for (const LineInput& line : lines) {
        DrawAndCheck(line, raster, surface, direct, messages);
    }
    return 0;
}
