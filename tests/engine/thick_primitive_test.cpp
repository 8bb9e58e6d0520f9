/*
 * Checks which pixels are set around a point when the line is wider than one pixel, and in what
 * order. The first tests write the drawing state by hand and plot a single point, so width, slope
 * and shape code can be varied apart from any line. Their expected points come from two run
 * builders around a shared centre. Later tests draw whole lines, first comparing the points handed
 * to PSet, then the pixels that end up inked. Point comparisons are sensitive to order, so the
 * same pixels set in another sequence would fail.
 */
#include "tests/engine/code_case.h"
#include "tests/engine/drawing_fixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace pixmora {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kRising = 0.5; // a slope that takes the vertical run
constexpr double kSteep = 2.0;  // a slope that takes the horizontal run

// The centre the point tests plot around.
constexpr LinePoint kCentre{10, 20};

class ThickPointTest : public DrawingFixture
{
protected:
    // Plots the centre (CurX, CurY) as if a line of slope m were being drawn.
    std::vector<LinePoint> PlotCentre(std::int16_t lineWidth, double m,
                                      const std::string& primCode = "P1",
                                      NumberOrText curX = kCentre.x)
    {
        // The state is written directly and no line is drawn, so M can hold values such as NaN or
        // an exact bound without finding endpoints that produce them.
        DrawingState& state = State();
        state.CurX = std::move(curX);
        state.CurY = static_cast<std::int64_t>(kCentre.y);
        state.M = m;
        state.LineWidth = lineWidth;
        state.PrimCode = primCode;
        modLineDraw::PlotPoint();
        // The surface keeps recording across calls, so a test that plots twice has to clear the
        // calls in between.
        return PlottedPoints();
    }
};

// The centre, then the plus side outwards from it, then the minus side.
std::vector<LinePoint> VerticalRun(int plusCount, int minusCount)
{
    std::vector<LinePoint> points{kCentre};
    for (int i = 1; i <= plusCount; ++i) {
        // Plus means larger y, which is upwards on the area. With counts 0 and 1, as for width 2,
        // this loop adds nothing and the run is (10,20), (10,19).
        points.push_back({kCentre.x, kCentre.y + i});
    }
    for (int j = 1; j <= minusCount; ++j) {
        points.push_back({kCentre.x, kCentre.y - j});
    }
    return points;
}

// The same order along the row, with the plus side to the right: counts 2 and 1 give (10,20),
// (11,20), (12,20), (9,20).
std::vector<LinePoint> HorizontalRun(int plusCount, int minusCount)
{
    std::vector<LinePoint> points{kCentre};
    for (int i = 1; i <= plusCount; ++i) {
        points.push_back({kCentre.x + i, kCentre.y});
    }
    for (int j = 1; j <= minusCount; ++j) {
        points.push_back({kCentre.x - j, kCentre.y});
    }
    return points;
}

// In each row the two counts and the centre add up to the width: 4 is 2 + 1 + 1.
struct SplitCase
{
    std::int16_t lineWidth = 2;
    int plusCount = 0;
    int minusCount = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the width in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const SplitCase& split, std::ostream* out)
{
    *out << "width " << split.lineWidth;
}

class ReplicationSplitTest : public ThickPointTest, public ::testing::WithParamInterface<SplitCase>
{
};

// (LineWidth - 1) / 2 rounds halves to even, so the extra pixel of an even
// width goes below or left for 2, 6, 10, 14 and above or right for 4, 8, 12.
TEST_P(ReplicationSplitTest, SplitsTheRunAroundTheCentre)
{
    const SplitCase& split = GetParam();

    EXPECT_EQ(PlotCentre(split.lineWidth, kRising), VerticalRun(split.plusCount, split.minusCount));
    // Without this the second comparison would see the vertical run followed by the horizontal
    // one.
    surface_.ClearCalls();
    EXPECT_EQ(PlotCentre(split.lineWidth, kSteep),
              HorizontalRun(split.plusCount, split.minusCount));
}

// Width 4 gives 1.5, rounded to 2 on the plus side, which leaves 1 for the minus side; width 6
// gives 2.5, also rounded to 2, which leaves 3. The width forms the test name, so a width may
// appear only once here.
INSTANTIATE_TEST_SUITE_P(
    Widths, ReplicationSplitTest,
    ::testing::Values(SplitCase{2, 0, 1}, SplitCase{3, 1, 1}, SplitCase{4, 2, 1},
                      SplitCase{5, 2, 2}, SplitCase{6, 2, 3}, SplitCase{7, 3, 3},
                      SplitCase{8, 4, 3}, SplitCase{9, 4, 4}, SplitCase{10, 4, 5},
                      SplitCase{11, 5, 5}, SplitCase{12, 6, 5}, SplitCase{13, 6, 6},
                      SplitCase{14, 6, 7}, SplitCase{15, 7, 7}, SplitCase{16, 8, 7},
                      SplitCase{18, 8, 9}),
    [](const auto& testInfo) { return "Width" + std::to_string(testInfo.param.lineWidth); });

struct SlopeCase
{
    std::string name;
    double m = 0.0;
    // The expected direction: true for a run along y, false for one along x.
    bool vertical = true;
};

void PrintTo(const SlopeCase& slope, std::ostream* out)
{
    *out << slope.name;
}

class RunDirectionTest : public ThickPointTest, public ::testing::WithParamInterface<SlopeCase>
{
};

// The signed slope decides, both bounds included; anything else, not a
// number too, gets the horizontal run.
TEST_P(RunDirectionTest, VerticalForASlopeInZeroToOne)
{
    const SlopeCase& slope = GetParam();
    // Width 3 puts one pixel on either side of the centre, so the two expected results differ in
    // direction alone and not in how the run is split.
    EXPECT_EQ(PlotCentre(3, slope.m), slope.vertical ? VerticalRun(1, 1) : HorizontalRun(1, 1));
}

// Both bounds are tested with the nearest double outside them, so a tolerance in the comparison
// would show. Negative zero compares equal to zero and stays inside; NaN fails every ordered
// comparison and falls outside.
INSTANTIATE_TEST_SUITE_P(
    Slopes, RunDirectionTest,
    ::testing::Values(SlopeCase{"Zero", 0.0, true}, SlopeCase{"NegativeZero", -0.0, true},
                      SlopeCase{"Half", 0.5, true}, SlopeCase{"One", 1.0, true},
                      SlopeCase{"JustAboveOne", std::nextafter(1.0, 2.0), false},
                      SlopeCase{"Two", 2.0, false},
                      SlopeCase{"JustBelowZero", -std::numeric_limits<double>::denorm_min(), false},
                      SlopeCase{"MinusHalf", -0.5, false}, SlopeCase{"MinusOne", -1.0, false},
                      SlopeCase{"PlusInfinity", kInfinity, false},
                      SlopeCase{"MinusInfinity", -kInfinity, false},
                      SlopeCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), false}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(ThickPointTest, FractionalCentreColumnCarriesIntoTheRun)
{
    // Steps are added to 10.5 itself. Rounding the centre first would move the whole run to whole
    // columns.
    EXPECT_EQ(PlotCentre(5, kSteep, "P1", "10.5"),
              (std::vector<LinePoint>{{10.5, 20}, {11.5, 20}, {12.5, 20}, {9.5, 20}, {8.5, 20}}));
    surface_.ClearCalls();
    EXPECT_EQ(PlotCentre(3, kRising, "P1", "10.5"),
              (std::vector<LinePoint>{{10.5, 20}, {10.5, 21}, {10.5, 19}}));
}

class RectangularPenTest : public ThickPointTest,
                           public ::testing::WithParamInterface<std::tuple<std::int16_t, double>>
{
};

// Left and right, up and down, then the corners: the two left ones first,
// the upper before the lower. The block is 3 x 3 whatever the width and slope.
TEST_P(RectangularPenTest, SetsTheEightNeighboursInTheirOrder)
{
    const auto [lineWidth, m] = GetParam();
    EXPECT_EQ(PlotCentre(lineWidth, m, "P2"), (std::vector<LinePoint>{{10, 20},
                                                                      {9, 20},
                                                                      {11, 20},
                                                                      {10, 21},
                                                                      {10, 19},
                                                                      {9, 21},
                                                                      {9, 19},
                                                                      {11, 21},
                                                                      {11, 19}}));
}

// Under P1 the slope 0.5 would give a vertical run and the other two a horizontal one, so an equal
// block for all three shows that the pen ignores M.
INSTANTIATE_TEST_SUITE_P(WidthsAndSlopes, RectangularPenTest,
                         ::testing::Combine(::testing::Values<std::int16_t>(2, 15),
                                            ::testing::Values(kRising, -1.0, kInfinity)));

class PrimitiveChoiceTest : public ThickPointTest, public ::testing::WithParamInterface<CodeCase>
{
};

TEST_P(PrimitiveChoiceTest, UnknownPrimCodeSetsOnlyTheCentre)
{
    // Width 15 would give 15 pixels with P1 and nine with P2, so a lone centre rules out a
    // fallback to either.
    EXPECT_EQ(PlotCentre(15, kRising, GetParam().code), std::vector<LinePoint>{kCentre});
}

// Codes must match exactly: case and a trailing blank count, and a valid method code is no
// primitive code.
const CodeCase kUnknownPrimitives[] = {
    {"Empty", ""},         {"P0", "P0"},          {"P3", "P3"},         {"LowerCaseP1", "p1"},
    {"LowerCaseP2", "p2"}, {"P1AndBlank", "P1 "}, {"MethodCode", "A1"},
};

INSTANTIATE_TEST_SUITE_P(Codes, PrimitiveChoiceTest, ::testing::ValuesIn(kUnknownPrimitives),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(ThickPointTest, WidthOneNeverAsksForAPrimitive)
{
    // P2 ignores the width once it is chosen, so nine pixels here would mean that the shape code
    // was consulted at width 1.
    EXPECT_EQ(PlotCentre(1, kRising, "P2"), std::vector<LinePoint>{kCentre});
}

struct ThickLineCase
{
    std::string name;
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    std::int16_t y1 = 0;
    std::string algoCode;
    std::int16_t lineWidth = 1;
    std::string primCode;
    std::vector<LinePoint> points; // as handed to PSet, in order
};

void PrintTo(const ThickLineCase& line, std::ostream* out)
{
    *out << line.name;
}

class ThickLineTest : public DrawingFixture, public ::testing::WithParamInterface<ThickLineCase>
{
};

// M is not set here, so the direction of a P1 run follows from the line's own endpoints. A single
// point gets the vertical run, unlike a vertical line.
TEST_P(ThickLineTest, PlotsTheShapeAtEveryPoint)
{
    const ThickLineCase& line = GetParam();
    SetLine({line.x0, line.y0, line.x1, line.y1, 1, line.algoCode});
    State().LineWidth = line.lineWidth;
    State().PrimCode = line.primCode;

    modLineDraw::DrawLine();

    EXPECT_EQ(PlottedPoints(), line.points);
}

// The pen's order from RectangularPenTest, moved to (7,7). Widths 15 and 2 share it.
const std::vector<LinePoint> kPenAround77 = {{7, 7}, {6, 7}, {8, 7}, {7, 8}, {7, 6},
                                             {6, 8}, {6, 6}, {8, 8}, {8, 6}};

// Lines that draw only their start point: from right to left, vertical, and
// a single point. The start point still gets its thickness, by the run that
// the slope chooses (a vertical line's infinite slope takes the horizontal
// run), and SimpleLine sets it twice, the whole shape each time.
INSTANTIATE_TEST_SUITE_P(
    StartPointOnly, ThickLineTest,
    ::testing::Values(
        ThickLineCase{
            "RightToLeftFlat", 100, 0, 0, 0, "A3", 3, "P1", {{100, 0}, {100, 1}, {100, -1}}},
        ThickLineCase{"VerticalUpwards", 5, 5, 5, 50, "A3", 3, "P1", {{5, 5}, {6, 5}, {4, 5}}},
        ThickLineCase{"VerticalDownwards", 5, 50, 5, 5, "A2", 2, "P1", {{5, 50}, {4, 50}}},
        ThickLineCase{"VerticalSimple",
                      5,
                      5,
                      5,
                      50,
                      "A1",
                      3,
                      "P1",
                      {{5, 5}, {6, 5}, {4, 5}, {5, 5}, {6, 5}, {4, 5}}},
        ThickLineCase{"SinglePointSimple",
                      7,
                      7,
                      7,
                      7,
                      "A1",
                      3,
                      "P1",
                      {{7, 7}, {7, 8}, {7, 6}, {7, 7}, {7, 8}, {7, 6}}},
        ThickLineCase{"SinglePointPen", 7, 7, 7, 7, "A3", 15, "P2", kPenAround77},
        ThickLineCase{"VerticalPen", 7, 7, 7, 0, "A2", 2, "P2", kPenAround77}),
    [](const auto& testInfo) { return testInfo.param.name; });

// These tests look at inked pixels, so a pixel set several times counts once and whatever falls
// outside the area is absent.
class ThickLineOnScreenTest : public DrawingFixture
{
};

// Of the start point (0,0) only what lies above row 300 is seen.
TEST_F(ThickLineOnScreenTest, DefaultLineThreePixelsTall)
{
    SetDefaults();
    State().LineWidth = 3;

    modLineDraw::DrawLine();

    std::vector<LinePoint> expected;
    for (int k = 0; k <= 100; ++k) {
        // The diagonal's slope of 1 takes the vertical run, so column k covers k - 1 to k + 1.
        // Line y 0 lies below the area, hence the lower limit of 1: column 0 keeps only y 1,
        // column 1 keeps 1 and 2, and column 2 is the first with all three.
        for (int y = std::max(k - 1, 1); y <= k + 1; ++y) {
            expected.push_back({static_cast<double>(k), static_cast<double>(y)});
        }
    }
    EXPECT_EQ(InkedPixels(), expected);
}

TEST_F(ThickLineOnScreenTest, PenAtTheOriginShowsOnlyTwoPixels)
{
    SetLine({0.0, 0.0, 0.0, 0, 1, "A3"});
    State().LineWidth = 2;
    State().PrimCode = "P2";

    modLineDraw::DrawLine();

    // The block spans -1 to 1 both ways. Column -1 is left of the area and rows y 0 and -1 are
    // below it, which leaves (0,1) and (1,1) of the nine.
    EXPECT_EQ(InkedPixels(), (std::vector<LinePoint>{{0, 1}, {1, 1}}));
}

} // namespace
} // namespace pixmora
