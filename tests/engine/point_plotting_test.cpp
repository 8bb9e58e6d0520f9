#include "tests/engine/drawing_fixture.h"
#include "tests/support/engine/expected_prompts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pixmora {
namespace {

// What a surface sees for each pixel: ScaleHeight read, then ForeColor, then
// PSet at column x and row 300 - y in the colour just read.
std::vector<SurfaceCall> PixelCalls(const std::vector<LinePoint>& points, Color color)
{
    std::vector<SurfaceCall> calls;
    for (const LinePoint& point : points) {
        calls.push_back(SurfaceCall::ReadScaleHeight());
        calls.push_back(SurfaceCall::ReadForeColor(color));
        calls.push_back(SurfaceCall::PSetAt(static_cast<float>(point.x),
                                            static_cast<float>(300.0 - point.y), color));
    }
    return calls;
}

using PointPlottingTest = DrawingFixture;

TEST_F(PointPlottingTest, EveryPixelReadsScaleHeightThenForeColorThenSetsIt)
{
    SetLine({0.0, 0.0, 2.0, 1, 1, "A3"});

    modLineDraw::DrawLine();

    EXPECT_EQ(surface_.Calls(), PixelCalls({{0, 0}, {1, 1}, {2, 1}}, kInk));
}

TEST_F(PointPlottingTest, ThickPointSetsTheCentreFirstAndHandsFractionalColumnsOn)
{
    State().CurX = "10.5";
    State().CurY = 20;
    State().LineWidth = 2;
    State().PrimCode = "P2";

    modLineDraw::PlotPoint();

    EXPECT_EQ(surface_.Calls(), PixelCalls({{10.5, 20},
                                            {9.5, 20},
                                            {11.5, 20},
                                            {10.5, 21},
                                            {10.5, 19},
                                            {9.5, 21},
                                            {9.5, 19},
                                            {11.5, 21},
                                            {11.5, 19}},
                                           kInk));
}

// Answers every ForeColor read with a new colour, as if one were chosen
// between two pixels: a colour cached by the engine would show.
class ChangingInkSurface : public RecordingSurface
{
public:
    Color ForeColor() const override { return RGB(0, 0, static_cast<std::uint8_t>(++reads_)); }

private:
    mutable int reads_ = 0;
};

TEST_F(PointPlottingTest, ReadsTheColourAnewForEveryPixel)
{
    ChangingInkSurface changing;
    const modLineDraw::Binding rebound{changing, messages_};
    SetLine({0.0, 0.0, 2.0, 0, 1, "A2"});

    modLineDraw::DrawLine();

    std::vector<Color> colors;
    for (const SurfaceCall& call : changing.PSets()) {
        colors.push_back(call.color);
    }
    EXPECT_EQ(colors, (std::vector<Color>{RGB(0, 0, 1), RGB(0, 0, 2), RGB(0, 0, 3)}));
}

// An area of another height: rows count from its own ScaleHeight, read for
// every pixel, not from a fixed 300.
class ShortSurface : public RecordingSurface
{
public:
    float ScaleHeight() const override { return 200.0f; }
};

TEST_F(PointPlottingTest, RowsCountDownFromTheAreasOwnHeight)
{
    ShortSurface shortSurface;
    const modLineDraw::Binding rebound{shortSurface, messages_};
    SetLine({0.0, 10.0, 1.0, 11, 1, "A3"});
    State().LineWidth = 2;

    modLineDraw::DrawLine();

    std::vector<float> rows;
    for (const SurfaceCall& call : shortSurface.PSets()) {
        rows.push_back(call.y);
    }
    EXPECT_EQ(rows, (std::vector<float>{190.0f, 191.0f, 189.0f, 190.0f}));
}

// A binding made while another is in force is undone when it ends, and the
// outer area takes the pixels again.
TEST_F(PointPlottingTest, AnInnerBindingGivesTheAreaBackWhenItEnds)
{
    SetLine({0.0, 0.0, 1.0, 0, 1, "A3"});
    {
        RecordingSurface inner;
        const modLineDraw::Binding rebound{inner, messages_};
        modLineDraw::DrawLine();
        EXPECT_EQ(inner.PSets().size(), 2U);
    }
    surface_.ClearCalls();

    modLineDraw::DrawLine();

    EXPECT_EQ(surface_.PSets().size(), 2U);
}

class SlopeWarningTest : public DrawingFixture, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(SlopeWarningTest, ComesBeforeTheFirstPixelAndTheLineIsDrawnAfterIt)
{
    SetLine({0.0, 0.0, 10.0, 20, 1, GetParam()});
    std::size_t callsWhenShown = 0;
    messages_.OnShow([&](const std::string&) { callsWhenShown = surface_.Calls().size(); });

    modLineDraw::DrawLine();

    EXPECT_EQ(messages_.Prompts(), std::vector<std::string>{kSlopeWarning});
    EXPECT_EQ(callsWhenShown, 0u);
    EXPECT_GE(surface_.PSets().size(), 11u);
}

INSTANTIATE_TEST_SUITE_P(Methods, SlopeWarningTest, ::testing::Values("A1", "A2", "A3"));

struct WidthCase
{
    std::string name;
    std::int16_t lineWidth = 1;
    std::string algoCode;
    std::int16_t y1 = 5; // the line runs from (0,5) to (3,y1)
    std::vector<std::string> prompts;
    std::size_t pixels = 0;
};

void PrintTo(const WidthCase& widthCase, std::ostream* out)
{
    *out << widthCase.name;
}

std::vector<std::string> Repeated(const std::string& prompt, std::size_t times,
                                  std::vector<std::string> before = {})
{
    before.insert(before.end(), times, prompt);
    return before;
}

class LineWidthTest : public DrawingFixture, public ::testing::WithParamInterface<WidthCase>
{
};

// A width of 0 is reported at every point the method visits, a negative
// width draws nothing, and every width from 2 up is a run of that length.
TEST_P(LineWidthTest, PromptsAndPixelsPerPoint)
{
    const WidthCase& widthCase = GetParam();
    SetLine({0.0, 5.0, 3.0, widthCase.y1, 1, widthCase.algoCode});
    State().LineWidth = widthCase.lineWidth;

    modLineDraw::DrawLine();

    EXPECT_EQ(messages_.Prompts(), widthCase.prompts);
    EXPECT_EQ(surface_.PSets().size(), widthCase.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, LineWidthTest,
    ::testing::Values(
        WidthCase{"NegativeDrawsNothing", -1, "A3", 5, {}, 0},
        WidthCase{"MostNegativeDrawsNothing", -32768, "A1", 5, {}, 0},
        WidthCase{"ZeroAtEveryPoint", 0, "A3", 5, Repeated(kInvalidLineWidth, 4), 0},
        WidthCase{"ZeroAlsoAtTheRepeatedStart", 0, "A1", 5, Repeated(kInvalidLineWidth, 5), 0},
        WidthCase{"ZeroAfterTheSlopeWarning", 0, "A2", 11,
                  Repeated(kInvalidLineWidth, 4, {kSlopeWarning}), 0},
        WidthCase{"OneIsOnePixelPerPoint", 1, "A3", 5, {}, 4},
        WidthCase{"TwoIsTwoPixelsPerPoint", 2, "A2", 5, {}, 8},
        WidthCase{"FifteenIsFifteenPixelsPerPoint", 15, "A3", 5, {}, 60},
        WidthCase{"SixteenFollowsTheSameRule", 16, "A1", 5, {}, 80},
        WidthCase{"LargestWidthFollowsTheSameRule", 32767, "A3", 5, {}, std::size_t{4} * 32767}),
    [](const auto& testInfo) { return testInfo.param.name; });

} // namespace
} // namespace pixmora
