/*
 * Runs the engine's line set-up against tables of start and end points, with a message recorder
 * and a recording surface standing in for the dialog and the drawing area. One table holds points
 * the check must refuse, which are tried through DrawLine with three methods and then through
 * InitLine alone; a second holds points at the limits that must pass. A third gives the extents,
 * slope and start point that InitLine must leave in the shared drawing state. Tests first fill
 * that state with leftover values, so a stray write shows up as a difference.
 */
#include "tests/engine/drawing_fixture.h"
#include "tests/support/engine/drawing_state_description.h"
#include "tests/support/engine/expected_prompts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace pixmora {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Y1 has no field here because SetUpState gives 0 for it in each case.
struct PointCheckCase
{
    // Also becomes the suffix of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores.
    std::string name;
    NumberOrText x0;
    NumberOrText y0;
    NumberOrText x1;
    std::string prompt; // the one message of a bad point, empty for good points
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages.
void PrintTo(const PointCheckCase& check, std::ostream* out)
{
    *out << check.name;
}

class PointCheckTest : public DrawingFixture, public ::testing::WithParamInterface<PointCheckCase>
{
protected:
    // The points under test, with working values left over from an earlier
    // line, so that a change to any of them shows.
    void SetUpState()
    {
        const PointCheckCase& check = GetParam();
        SetLine({check.x0, check.y0, check.x1, 0});
        State().LineWidth = 3;
        State().DX = 12.5;
        State().DY = -7;
        State().M = 0.25;
        State().CurX = "earlier";
        State().CurY = 1234;
        State().StepNo = 99;
    }
};

// The points must read as numbers from -32768 to 32767, checked on the value
// read, before any rounding; only the first field that fails is reported.
TEST_P(PointCheckTest, ReportsTheFirstBadFieldAndChangesNothing)
{
    const PointCheckCase& check = GetParam();
    for (const std::string algoCode : {"A1", "A2", "A3"}) {
        SCOPED_TRACE(algoCode);
        // Starts each method from the same leftovers, so one pass cannot hide what another
        // changed.
        SetUpState();
        State().AlgoCode = algoCode;
        // Taken after AlgoCode is set, so that the test's own change does not count as one made by
        // DrawLine.
        const std::string before = DescribeDrawingState(State());

        modLineDraw::DrawLine();

        EXPECT_EQ(messages_.Prompts(), std::vector<std::string>{check.prompt});
        EXPECT_TRUE(surface_.Calls().empty());
        EXPECT_EQ(DescribeDrawingState(State()), before);
        // The recorder outlives the pass; without this, the next method's single prompt would be
        // compared with a list of two.
        messages_.Clear();
    }
    // The loop sees the refusal only through DrawLine's effects; this checks the return value
    // itself.
    SetUpState();
    EXPECT_FALSE(modLineDraw::InitLine());
}

// Values were picked to catch rounding before the check: 32767.4 would round to 32767, and
// -32768.5 to the even -32768, and both would wrongly pass. Cases with several bad fields expect
// the prompt of the leftmost one, in the order X0, Y0, X1.
INSTANTIATE_TEST_SUITE_P(
    BadPoints, PointCheckTest,
    ::testing::Values(PointCheckCase{"JustAboveTheTop", "32767.4", "0", "0", kX0NotANumber},
                      PointCheckCase{"HalfBelowTheBottom", "-32768.5", "0", "0", kX0NotANumber},
                      PointCheckCase{"ANumberJustBelowTheBottom",
                                     std::nextafter(-32768.0, -kInfinity), 0.0, 0.0, kX0NotANumber},
                      PointCheckCase{"EmptyText", "", "0", "0", kX0NotANumber},
                      PointCheckCase{"DecimalComma", "1,5", "0", "0", kX0NotANumber},
                      PointCheckCase{"NonAsciiDigit", "\xd9\xa3", "0", "0", kX0NotANumber},
                      PointCheckCase{"TrailingNewline", "1\n", "0", "0", kX0NotANumber},
                      PointCheckCase{"NotANumberStored", kNaN, 0.0, 0.0, kX0NotANumber},
                      PointCheckCase{"AllThreeBad", "a", "b", "c", kX0NotANumber},
                      PointCheckCase{"StartRowTooHigh", "0", "32768", "0", kY0NotANumber},
                      PointCheckCase{"StartRowInfinite", 0.0, kInfinity, 0.0, kY0NotANumber},
                      PointCheckCase{"StartRowAndEndColumnBad", "0", "inf", "x", kY0NotANumber},
                      PointCheckCase{"EndColumnLoneSign", "0", "0", "-", kX1NotANumber},
                      PointCheckCase{"EndColumnHex", "0", "0", "0x10", kX1NotANumber},
                      PointCheckCase{"EndColumnExponentOutOfRange", "0", "0", "1e5", kX1NotANumber},
                      PointCheckCase{"EndColumnHalfAboveTheTop", 0.0, 0.0, 32767.5, kX1NotANumber}),
    [](const auto& testInfo) { return testInfo.param.name; });

using GoodPointTest = PointCheckTest;

// Points at the edges of the range pass; a slope warning may still follow.
TEST_P(GoodPointTest, PassesTheCheck)
{
    SetUpState();
    EXPECT_TRUE(modLineDraw::InitLine());
    for (const std::string& prompt : messages_.Prompts()) {
        EXPECT_EQ(prompt, kSlopeWarning);
    }
}

// With Y1 at 0, the first case falls from row 32767, so it may draw the slope warning and still
// pass.
INSTANTIATE_TEST_SUITE_P(
    GoodPoints, GoodPointTest,
    ::testing::Values(PointCheckCase{"RangeEdgesAsNumbers", -32768.0, 32767.0, 32767.0, ""},
                      PointCheckCase{"RangeEdgesAsText", "-32768", " 32767 ", "3.2767e4", ""},
                      PointCheckCase{"RoundsOnlyAfterTheCheck", "-32767.9", "32766.5", "+.5", ""},
                      PointCheckCase{"EmptyValuesReadAsZero", NumberOrText{}, NumberOrText{},
                                     NumberOrText{}, ""}),
    [](const auto& testInfo) { return testInfo.param.name; });

// The expected results follow the inputs: dx keeps its fraction, while dy and curY are whole rows.
struct SetUpCase
{
    std::string name;
    NumberOrText x0;
    NumberOrText y0;
    NumberOrText x1;
    std::int16_t y1 = 0;
    double dx = 0.0;
    std::int64_t dy = 0;
    double m = 0.0;
    std::int64_t curY = 0;
    bool warns = false;
};

void PrintTo(const SetUpCase& setUp, std::ostream* out)
{
    *out << setUp.name;
}

class LineSetUpTest : public DrawingFixture, public ::testing::WithParamInterface<SetUpCase>
{
};

TEST_P(LineSetUpTest, ComputesExtentsSlopeAndStartPoint)
{
    const SetUpCase& setUp = GetParam();
    SetLine({setUp.x0, setUp.y0, setUp.x1, setUp.y1});
    State().StepNo = 99;

    // Stops the test here on a refusal, since the values compared below would then be leftovers.
    ASSERT_TRUE(modLineDraw::InitLine());

    EXPECT_EQ(State().DX, setUp.dx);
    EXPECT_EQ(State().DY, setUp.dy);
    // Exact comparison is intended, and it also matches the signed infinities of vertical lines.
    EXPECT_EQ(State().M, setUp.m);
    EXPECT_EQ(State().CurX, setUp.x0) << "the start column is copied as it is held";
    EXPECT_EQ(State().CurY, setUp.curY);
    EXPECT_EQ(State().StepNo, 99) << "the DDA's step counter is its own";
    // A slope outside 0 to 1 only warns; InitLine has still returned true above.
    EXPECT_EQ(messages_.Prompts(),
              setUp.warns ? std::vector<std::string>{kSlopeWarning} : std::vector<std::string>{});
    EXPECT_TRUE(surface_.Calls().empty());
}

// The slope comes from the rounded DY: in HalfStartRowRoundsDown, 10 - 2.5 = 7.5 becomes 8, and 8
// / 16 gives 0.5, not 0.46875. A vertical line gets an infinity with the sign of DY, but a single
// point, where both extents are 0, gets slope 0 and no warning. The longest lines reach extents of
// 65535, beyond 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineSetUpTest,
    ::testing::Values(
        SetUpCase{"Default", 0.0, 0.0, 100.0, 100, 100, 100, 1, 0, false},
        SetUpCase{"Flat", 0.0, 0.0, 100.0, 0, 100, 0, 0, 0, false},
        SetUpCase{"Steep", 0.0, 0.0, 10.0, 20, 10, 20, 2, 0, true},
        SetUpCase{"Falling", 0.0, 10.0, 10.0, 0, 10, -10, -1, 10, true},
        SetUpCase{"RightToLeft", 100.0, 100.0, 0.0, 0, -100, -100, 1, 100, false},
        // Y1 - Y0 and Y0 round halves to even: 7.5 -> 8, 2.5 -> 2, 6.5 -> 6, 3.5 -> 4.
        SetUpCase{"HalfStartRowRoundsDown", "0", "2.5", "16", 10, 16, 8, 0.5, 2, false},
        SetUpCase{"HalfStartRowRoundsUp", "0", "3.5", "12", 10, 12, 6, 0.5, 4, false},
        SetUpCase{"NegativeHalfStartRow", "0", "-2.5", "8", 0, 8, 2, 0.25, -2, false},
        SetUpCase{"FractionalStartColumn", "10.5", "0", "13", 1, 2.5, 1, 0.4, 0, false},
        SetUpCase{"VerticalUpwards", 5.0, 5.0, 5.0, 50, 0, 45, kInfinity, 5, true},
        SetUpCase{"VerticalDownwards", 5.0, 50.0, 5.0, 5, 0, -45, -kInfinity, 50, true},
        SetUpCase{"SinglePoint", 7.0, 7.0, 7.0, 7, 0, 0, 0, 7, false},
        SetUpCase{"LongestFalling", -32768.0, 32767.0, 32767.0, -32768, 65535, -65535, -1, 32767,
                  true},
        SetUpCase{"LongestSteep", -32768.0, -32768.0, -1.0, 32767, 32767, 65535, 65535.0 / 32767.0,
                  -32768, true}),
    [](const auto& testInfo) { return testInfo.param.name; });

} // namespace
} // namespace pixmora
