#include "engine/drawing_state.h"
#include "tests/support/engine/drawing_state_description.h"

#include <gtest/gtest.h>

namespace pixmora {
namespace {

class SetDefaultsTest : public ::testing::Test
{
protected:
    void SetUp() override { modGlobals::drawingState = DrawingState{}; }
    void TearDown() override { modGlobals::drawingState = DrawingState{}; }

    static DrawingState& State() { return modGlobals::drawingState; }
};

// The line (0,0)-(100,100) as numbers, width 1, Bresenham's method, pixel
// replication; the working values of the last line stay as they were.
TEST_F(SetDefaultsTest, FillsTheSettingsAndLeavesTheWorkingValues)
{
    State().DX = 12.5;
    State().DY = -7;
    State().M = 0.25;
    State().CurX = "10.5";
    State().CurY = 1234;
    State().StepNo = 99;
    DrawingState expected = State();
    expected.X0 = 0.0;
    expected.Y0 = 0.0;
    expected.X1 = 100.0;
    expected.Y1 = 100;
    expected.LineWidth = 1;
    expected.AlgoCode = "A3";
    expected.PrimCode = "P1";

    SetDefaults();

    EXPECT_EQ(DescribeDrawingState(State()), DescribeDrawingState(expected));
    EXPECT_EQ(State().X1.ToText(), "100") << "the dialog shows a number as its plain text";
}

} // namespace
} // namespace pixmora
