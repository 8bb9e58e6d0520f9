// The engine's two ways of setting pixels: through the Surface interface, and
// inline, for the in-memory raster. Both must give every line the same calls,
// pixels, messages and working values.

#include "engine/drawing_state.h"
#include "engine/line_draw.h"
#include "engine/line_procedures.h"
#include "surface/raster_surface.h"
#include "tests/support/engine/drawing_state_description.h"
#include "tests/support/engine/expected_prompts.h"
#include "tests/support/engine/line_settings.h"
#include "tests/support/standins/message_recorder.h"
#include "tests/support/standins/recording_surface.h"
#include "tests/support/standins/surface_call.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pixmora {
namespace {

constexpr Color kInk = RGB(0x12, 0x34, 0x56);
constexpr Color kRed = RGB(0xFF, 0x00, 0x00);

DrawingState& State()
{
    return modGlobals::drawingState;
}

struct LineSetting
{
    std::string name;
    NumberOrText x0;
    NumberOrText y0;
    NumberOrText x1;
    std::int16_t y1 = 0;
};

// Lines of every kind the methods treat differently, some of them partly or
// wholly outside the area, at the corners of the point range, with fractions
// or as typed text, and some that InitLine refuses.
const LineSetting kLines[] = {
    {"Default", 0.0, 0.0, 100.0, 100},
    {"Diagonal", 0.0, 0.0, 399.0, 299},
    {"Gentle", 10.0, 20.0, 30.0, 30},
    {"Steep", 0.0, 0.0, 10.0, 20},
    {"Falling", 0.0, 10.0, 10.0, 0},
    {"RightToLeft", 100.0, 100.0, 0.0, 0},
    {"Vertical", 5.0, 5.0, 5.0, 50},
    {"SinglePoint", 7.0, 7.0, 7.0, 7},
    {"AcrossTheEdges", -5.0, 295.0, 405.0, 305},
    {"NearTheSmallestPoint", -32768.0, -32768.0, -32000.0, -32000},
    {"NearTheLargestPoint", 32000.0, 32000.0, 32767.0, 32767},
    {"TypedFractions", "10.5", "2.5", "20.25", 14},
    {"NotANumber", "abc", 0.0, 10.0, 10},
    {"OutOfRange", 0.0, 0.0, 40000.0, 10},
};

const char* const kAlgoCodes[] = {"A1", "A2", "A3", "A4"};
const std::int16_t kLineWidths[] = {-1, 0, 1, 2, 3, 4, 6, 15};
const char* const kPrimCodes[] = {"P1", "P2", "P3"};

// Calls `check` for every line with every method, width and primitive, with
// a fresh drawing state that holds the combination.
template <typename Check> void ForEveryCombination(Check check)
{
    for (const LineSetting& line : kLines) {
        for (const char* algoCode : kAlgoCodes) {
            for (const std::int16_t lineWidth : kLineWidths) {
                for (const char* primCode : kPrimCodes) {
                    const auto setUp = [&] {
                        SetFreshLine(
                            {line.x0, line.y0, line.x1, line.y1, lineWidth, algoCode, primCode});
                    };
                    SCOPED_TRACE(line.name + " " + algoCode + " w" + std::to_string(lineWidth) +
                                 " " + primCode);
                    check(setUp);
                }
            }
        }
    }
}

// Writes down the engine's per-pixel calls, answering ScaleHeight with 300
// and every ForeColor read with a new colour, so that a read that were
// skipped, cached or moved would show in the colours of the pixels.
class CallLog
{
public:
    float ScaleHeight()
    {
        calls_.push_back(SurfaceCall::ReadScaleHeight());
        return 300.0f;
    }
    Color ForeColor()
    {
        const Color color = 0x00100000 + reads_++;
        calls_.push_back(SurfaceCall::ReadForeColor(color));
        return color;
    }
    void PSet(float x, float y, Color color) { calls_.push_back(SurfaceCall::PSetAt(x, y, color)); }

    const std::vector<SurfaceCall>& Calls() const { return calls_; }

private:
    std::vector<SurfaceCall> calls_;
    Color reads_ = 0;
};

// The same log behind the drawing-area interface.
class LoggedSurface : public Surface
{
public:
    float ScaleHeight() const override { return log_.ScaleHeight(); }
    Color ForeColor() const override { return log_.ForeColor(); }
    void SetForeColor(Color) override {}
    void SetBackColor(Color) override {}
    void PSet(float x, float y, Color color) override { log_.PSet(x, y, color); }
    void Cls() override {}

    const std::vector<SurfaceCall>& Calls() const { return log_.Calls(); }

private:
    mutable CallLog log_;
};

struct Outcome
{
    std::vector<SurfaceCall> calls;
    std::vector<Color> pixels;
    std::vector<std::string> prompts;
    std::string state;
};

// Where two call sequences part, for a failure message that does not list a
// thousand calls.
std::string FirstDifference(const std::vector<SurfaceCall>& actual,
                            const std::vector<SurfaceCall>& expected)
{
    std::ostringstream out;
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) {
        ++i;
    }
    out << "call " << i << " of " << actual.size() << " (expected " << expected.size() << "): ";
    if (i < actual.size()) {
        out << actual[i];
    } else {
        out << "none";
    }
    out << " instead of ";
    if (i < expected.size()) {
        out << expected[i];
    } else {
        out << "none";
    }
    return out.str();
}

void ExpectSameOutcome(const Outcome& inlined, const Outcome& called)
{
    EXPECT_TRUE(inlined.calls == called.calls) << FirstDifference(inlined.calls, called.calls);
    EXPECT_TRUE(inlined.pixels == called.pixels) << "the rasters differ";
    EXPECT_EQ(inlined.prompts, called.prompts);
    EXPECT_EQ(inlined.state, called.state);
}

const char* Named(modLineDraw::AreaPath path)
{
    return path == modLineDraw::AreaPath::Inline ? "inline" : "through the interface";
}

// The path the binding takes: inline for the in-memory raster alone; any other
// area through the interface, also one that passes every call on to a raster.
TEST(InlinePixelsTest, OnlyTheRasterIsReachedInline)
{
    RasterSurface raster;
    RecordingSurface recording;
    RecordingSurface recordingIntoRaster{raster};
    const struct
    {
        const char* name;
        Surface& area;
        modLineDraw::AreaPath path;
    } cases[] = {
        {"RasterSurface", raster, modLineDraw::AreaPath::Inline},
        {"RecordingSurface", recording, modLineDraw::AreaPath::Interface},
        {"RecordingSurface into a raster", recordingIntoRaster, modLineDraw::AreaPath::Interface},
    };
    MessageRecorder messages;
    for (const auto& area : cases) {
        const modLineDraw::Binding binding(area.area, messages);
        EXPECT_STREQ(Named(binding.Path()), Named(area.path)) << area.name;
    }
}

// The drawing procedures' inline code, for an area type that is not a
// Surface, makes exactly the calls that reach an area through the interface.
TEST(InlinePixelsTest, InlineCodeMakesEveryCallOfTheInterfaceInTheSameOrder)
{
    ForEveryCombination([](const auto& setUp) {
        setUp();
        Outcome called;
        {
            LoggedSurface surface;
            MessageRecorder messages;
            const modLineDraw::Binding binding{surface, messages};
            modLineDraw::DrawLine();
            called = {surface.Calls(), {}, messages.Prompts(), DescribeDrawingState(State())};
        }

        setUp();
        Outcome inlined;
        {
            // The procedures use only the area and message box they are
            // given: the bound ones see nothing.
            LoggedSurface bound;
            MessageRecorder boundMessages;
            const modLineDraw::Binding binding{bound, boundMessages};
            CallLog log;
            MessageRecorder messages;
            modLineDraw::LineProcedures<CallLog>(log, messages).DrawLine();
            EXPECT_TRUE(bound.Calls().empty());
            EXPECT_TRUE(boundMessages.Prompts().empty());
            inlined = {log.Calls(), {}, messages.Prompts(), DescribeDrawingState(State())};
        }

        ExpectSameOutcome(inlined, called);
    });
}

// The in-memory area, which the engine sets inline, ends with the pixels it
// gets when every call goes through the interface.
TEST(InlinePixelsTest, TheRasterGetsThePixelsOfTheInterface)
{
    RasterSurface calledRaster;
    RasterSurface inlinedRaster;
    ForEveryCombination([&](const auto& setUp) {
        setUp();
        Outcome called;
        {
            calledRaster.Cls();
            calledRaster.SetForeColor(kInk);
            RecordingSurface surface{calledRaster};
            MessageRecorder messages;
            const modLineDraw::Binding binding{surface, messages};
            modLineDraw::DrawLine();
            called = {{}, calledRaster.Pixels(), messages.Prompts(), DescribeDrawingState(State())};
        }

        setUp();
        Outcome inlined;
        {
            inlinedRaster.Cls();
            inlinedRaster.SetForeColor(kInk);
            MessageRecorder messages;
            const modLineDraw::Binding binding{inlinedRaster, messages};
            modLineDraw::DrawLine();
            inlined = {
                {}, inlinedRaster.Pixels(), messages.Prompts(), DescribeDrawingState(State())};
        }

        ExpectSameOutcome(inlined, called);
    });
}

// Nothing of the area is kept from one pixel to the next on the inline path
// either: a colour chosen between two pixels, here while the message of a
// width of 0 is open, applies from the next pixel on.
TEST(InlinePixelsTest, AColourChosenWhileALineIsDrawnAppliesFromTheNextPixel)
{
    RasterSurface raster;
    raster.SetForeColor(kInk);
    MessageRecorder messages;
    const modLineDraw::Binding binding{raster, messages};
    SetFreshLine({1.0, 5.0, 3.0, 5, 1, "A2"});
    State().CurX = 0.0;
    State().CurY = 5;
    modLineDraw::PlotPoint();
    State().LineWidth = 0;
    messages.OnShow([&raster](const std::string&) {
        raster.SetForeColor(kRed);
        State().LineWidth = 1;
    });

    modLineDraw::DrawLine();

    EXPECT_EQ(messages.Prompts(), std::vector<std::string>{kInvalidLineWidth});
    EXPECT_EQ(raster.Pixel(0, 295), kInk);
    EXPECT_EQ(raster.Pixel(1, 295), kLightGrey) << "the point of the message is not drawn";
    EXPECT_EQ(raster.Pixel(2, 295), kRed);
    EXPECT_EQ(raster.Pixel(3, 295), kRed);
}

// On the raster a method keeps its current point to itself while it walks,
// but whatever answers a message finds the point of that message in the
// drawing state, as an area reached through the interface would.
TEST(InlinePixelsTest, AMessageInTheWalkFindsItsPointInTheDrawingState)
{
    for (const char* algoCode : {"A1", "A2", "A3"}) {
        SCOPED_TRACE(algoCode);
        RasterSurface raster;
        MessageRecorder messages;
        const modLineDraw::Binding binding{raster, messages};
        SetFreshLine({10.0, 20.0, 13.0, 23, 0, algoCode});
        std::vector<std::pair<double, std::int64_t>> points;
        messages.OnShow([&points](const std::string&) {
            points.emplace_back(*State().CurX.ToNumber(), State().CurY);
        });

        modLineDraw::DrawLine();

        // The start point, then every column the method visits.
        const std::vector<std::pair<double, std::int64_t>> expected =
            algoCode == std::string("A1") ? std::vector<std::pair<double, std::int64_t>>{{10, 20},
                                                                                         {10, 20},
                                                                                         {11, 21},
                                                                                         {12, 22},
                                                                                         {13, 23}}
                                          : std::vector<std::pair<double, std::int64_t>>{
                                                {10, 20}, {11, 21}, {12, 22}, {13, 23}};
        EXPECT_EQ(points, expected);
    }
}

} // namespace
} // namespace pixmora
