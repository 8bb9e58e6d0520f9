#include "tests/engine/code_case.h"
#include "tests/engine/drawing_fixture.h"
#include "tests/engine/line_walk.h"
#include "tests/support/engine/drawing_state_description.h"
#include "tests/support/engine/expected_prompts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pixmora {
namespace {

// One line and what each method plots for it, as handed to PSet, in order.
struct LineCase
{
    std::string name;
    NumberOrText x0;
    NumberOrText y0;
    NumberOrText x1;
    std::int16_t y1 = 0;
    bool warns = false;
    std::vector<LinePoint> simple;    // A1
    std::vector<LinePoint> dda;       // A2
    std::vector<LinePoint> bresenham; // A3
};

void PrintTo(const LineCase& line, std::ostream* out)
{
    *out << line.name;
}

std::vector<LinePoint> Rows(double x0, double y0, std::vector<double> offsets)
{
    std::vector<LinePoint> points;
    points.reserve(offsets.size());
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        points.push_back({x0 + static_cast<double>(k), y0 + offsets[k]});
    }
    return points;
}

const auto kDiagonal = [](std::int64_t k) { return static_cast<double>(k); };

std::vector<LineCase> LineCases()
{
    // (10,20)-(30,30): k/2 rounded halves to even for the direct methods,
    // halves upwards for Bresenham's.
    const std::vector<double> halvesToEven = {0, 0, 1, 2, 2, 2, 3, 4, 4,  4, 5,
                                              6, 6, 6, 7, 8, 8, 8, 9, 10, 10};
    const std::vector<double> halvesUp = {0, 1, 1, 2, 2, 3, 3, 4, 4,  5, 5,
                                          6, 6, 7, 7, 8, 8, 9, 9, 10, 10};
    const auto steep = [](std::int64_t k) { return 2.0 * static_cast<double>(k); };
    const auto falling = [](std::int64_t k) { return 10.0 - static_cast<double>(k); };
    const auto flat = [](double y) { return [y](std::int64_t) { return y; }; };
    const std::vector<LinePoint> halfStepLow = {{0, 0}, {1, 0}, {2, 1}};
    const std::vector<LinePoint> halfStepUp = {{0, 0}, {1, 1}, {2, 1}};
    const std::vector<LinePoint> halfStepHigh = {{1, 1}, {2, 2}, {3, 2}};
    // Y0 2.5: the current point starts on row 2 and Y1 - Y0 = 2.5 rounds to 2,
    // but the direct methods add their steps to Y0 itself.
    const std::vector<LinePoint> halfStartRow = Rows(0, 2, {0, 1, 2, 2, 2});

    //   name, X0, Y0, X1, Y1, warns, Simple, DDA, Bresenham
    return {
        {"Default", 0.0, 0.0, 100.0, 100, false, StartTwice(Walk(0, 100, kDiagonal)),
         Walk(0, 100, kDiagonal), Walk(0, 100, kDiagonal)},
        // A half rounds down to the even row; Bresenham's steps up on it.
        {"HalfRoundsDown", 0.0, 0.0, 2.0, 1, false, StartTwice(halfStepLow), halfStepLow,
         halfStepUp},
        {"HalfRoundsUp", 1.0, 1.0, 3.0, 2, false, StartTwice(halfStepHigh), halfStepHigh,
         halfStepHigh},
        {"HalfSlope", 10.0, 20.0, 30.0, 30, false, StartTwice(Rows(10, 20, halvesToEven)),
         Rows(10, 20, halvesToEven), Rows(10, 20, halvesUp)},
        {"RightToLeft", 100.0, 100.0, 0.0, 0, false, {{100, 100}}, {{100, 100}}, {{100, 100}}},
        // The direct methods leave gaps; Bresenham's rises one row per column.
        {"Steep", 0.0, 0.0, 10.0, 20, true, StartTwice(Walk(0, 10, steep)), Walk(0, 10, steep),
         Walk(0, 10, kDiagonal)},
        // Bresenham's stays on its start row.
        {"Falling", 0.0, 10.0, 10.0, 0, true, StartTwice(Walk(0, 10, falling)),
         Walk(0, 10, falling), Walk(0, 10, flat(10))},
        {"Flat", 0.0, 0.0, 100.0, 0, false, StartTwice(Walk(0, 100, flat(0))),
         Walk(0, 100, flat(0)), Walk(0, 100, flat(0))},
        {"Upwards", 5.0, 5.0, 5.0, 50, true, {{5, 5}, {5, 5}}, {{5, 5}}, {{5, 5}}},
        {"Downwards", 5.0, 50.0, 5.0, 5, true, {{5, 50}, {5, 50}}, {{5, 50}}, {{5, 50}}},
        {"SinglePoint", 7.0, 7.0, 7.0, 7, false, {{7, 7}, {7, 7}}, {{7, 7}}, {{7, 7}}},
        // The walk keeps the fraction of X0 and stops at the last column not past X1.
        {"FractionalStart", "10.5", "0", "13", 0, false, StartTwice(Walk(10.5, 13, flat(0))),
         Walk(10.5, 13, flat(0)), Walk(10.5, 13, flat(0))},
        {"HalfStartRow", 0.0, 2.5, 4.0, 5, false, StartTwice(halfStartRow), halfStartRow,
         Rows(0, 2, {0, 1, 1, 2, 2})},
    };
}

class ScanConversionTest : public DrawingFixture, public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(ScanConversionTest, PlotsEachMethodsOwnPoints)
{
    const LineCase& line = GetParam();
    const std::vector<std::string> expectedPrompts =
        line.warns ? std::vector<std::string>{kSlopeWarning} : std::vector<std::string>{};
    const std::pair<const char*, const std::vector<LinePoint>*> methods[] = {
        {"A1", &line.simple}, {"A2", &line.dda}, {"A3", &line.bresenham}};
    for (const auto& [algoCode, points] : methods) {
        SCOPED_TRACE(algoCode);
        SetLine({line.x0, line.y0, line.x1, line.y1, 1, algoCode});
        surface_.ClearCalls();
        messages_.Clear();

        modLineDraw::DrawLine();

        EXPECT_EQ(PlottedPoints(), *points);
        EXPECT_EQ(messages_.Prompts(), expectedPrompts);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ScanConversionTest, ::testing::ValuesIn(LineCases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

class MethodChoiceTest : public DrawingFixture, public ::testing::WithParamInterface<CodeCase>
{
};

TEST_P(MethodChoiceTest, UnknownAlgoCodeDrawsAndShowsNothing)
{
    SetLine({0.0, 0.0, 10.0, 20, 1, GetParam().code});
    const std::string before = DescribeDrawingState(State());

    modLineDraw::DrawLine();

    EXPECT_TRUE(surface_.Calls().empty());
    EXPECT_TRUE(messages_.Prompts().empty());
    EXPECT_EQ(DescribeDrawingState(State()), before);
}

const CodeCase kUnknownMethods[] = {
    {"Empty", ""},         {"A0", "A0"},          {"A4", "A4"},
    {"LowerCaseA1", "a1"}, {"LowerCaseA3", "a3"}, {"A3AndBlank", "A3 "},
    {"BlankAndA1", " A1"}, {"LetterOnly", "A"},   {"PrimitiveCode", "P1"},
};

INSTANTIATE_TEST_SUITE_P(Codes, MethodChoiceTest, ::testing::ValuesIn(kUnknownMethods),
                         [](const auto& testInfo) { return testInfo.param.name; });

class DialogTextTest : public DrawingFixture, public ::testing::WithParamInterface<std::string>
{
};

// Once the dialog has been open, X0, Y0 and X1 hold the texts of its boxes.
TEST_P(DialogTextTest, TextPointsDrawTheSameLineAsNumbers)
{
    SetLine({0.0, 0.0, 100.0, 100, 1, GetParam()});
    modLineDraw::DrawLine();
    const std::vector<SurfaceCall> fromNumbers = surface_.Calls();
    surface_.ClearCalls();

    SetLine({"0", "0", "100", 100, 1, GetParam()});
    modLineDraw::DrawLine();

    EXPECT_EQ(surface_.Calls(), fromNumbers);
    EXPECT_TRUE(messages_.Prompts().empty());
    EXPECT_EQ(State().X0, NumberOrText("0")) << "the typed text is kept as it is";
}

INSTANTIATE_TEST_SUITE_P(Methods, DialogTextTest, ::testing::Values("A1", "A2", "A3"));

class LineOnScreenTest : public DrawingFixture
{
};

TEST_F(LineOnScreenTest, DefaultLineShowsFromColumnOneUpwards)
{
    SetDefaults();
    modLineDraw::DrawLine();

    // (0,0) falls on row 300, just below the area.
    EXPECT_EQ(InkedPixels(),
              Walk(1, 100, [](std::int64_t k) { return 1.0 + static_cast<double>(k); }));
}

// Line y 300 is the top row, y 0 one row below the area.
TEST_F(LineOnScreenTest, TopRowIsLineYThreeHundred)
{
    SetLine({5.0, 300.0, 6.0, 300, 1, "A2"});
    modLineDraw::DrawLine();
    SetLine({7.0, 0.0, 8.0, 0, 1, "A2"});
    modLineDraw::DrawLine();

    EXPECT_EQ(InkedPixels(), (std::vector<LinePoint>{{5, 300}, {6, 300}}));
    EXPECT_EQ(raster_.Pixel(5, 0), kInk);
}

// Columns with a fraction go to the pixel that contains them: column
// floor(x), so -0.5 lies left of the area rather than in column 0.
TEST_F(LineOnScreenTest, FractionalColumnsShowInThePixelThatContainsThem)
{
    SetLine({"10.5", "5", "12.9", 5, 1, "A3"});
    modLineDraw::DrawLine();
    EXPECT_EQ(InkedPixels(), (std::vector<LinePoint>{{10, 5}, {11, 5}, {12, 5}}));

    raster_.Cls();
    SetLine({"-0.5", "5", "-0.5", 5, 1, "A3"});
    modLineDraw::DrawLine();
    EXPECT_EQ(PlottedPoints().back(), (LinePoint{-0.5, 5}));
    EXPECT_TRUE(InkedPixels().empty());
}

TEST_F(LineOnScreenTest, LinesAccumulate)
{
    const auto diagonal = [](std::int64_t k) { return 1.0 + static_cast<double>(k); };
    const auto steep = [](std::int64_t k) { return 1.0 + 2.0 * static_cast<double>(k); };
    SetLine({0.0, 1.0, 100.0, 101, 1, "A1"});
    modLineDraw::DrawLine();
    SetLine({0.0, 1.0, 10.0, 21, 1, "A1"});
    modLineDraw::DrawLine();

    std::vector<LinePoint> both = Walk(0, 100, diagonal);
    const std::vector<LinePoint> second = Walk(0, 10, steep);
    both.insert(both.end(), second.begin(), second.end());
    std::sort(both.begin(), both.end());
    both.erase(std::unique(both.begin(), both.end()), both.end());
    EXPECT_EQ(InkedPixels(), both);
}

} // namespace
} // namespace pixmora
