#include "tests/engine/drawing_fixture.h"
#include "tests/engine/exact_row.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pixmora {
namespace {

class MethodComparisonTest : public DrawingFixture
{
protected:
    // The points the method plots for the line, in order.
    std::vector<LinePoint> Draw(const std::string& algoCode, std::int64_t x0, std::int64_t y0,
                                std::int64_t dx, std::int64_t dy)
    {
        SetLine({static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x0 + dx),
                 static_cast<std::int16_t>(y0 + dy), 1, algoCode});
        surface_.ClearCalls();
        modLineDraw::DrawLine();
        return PlottedPoints();
    }
};

std::vector<LinePoint> ExactLine(std::int64_t x0, std::int64_t y0, std::int64_t dx, std::int64_t dy,
                                 Halves halves)
{
    std::vector<LinePoint> points;
    for (std::int64_t k = 0; k <= dx; ++k) {
        points.push_back(
            {static_cast<double>(x0 + k), static_cast<double>(ExactRow(y0, dx, dy, k, halves))});
    }
    return points;
}

// Every whole-number line with 1 <= DX <= 64 and 0 <= DY <= DX, from starts
// that include the corners of the point range. The Simple method and the DDA
// set the same pixels. Bresenham's sets the exact rows, taking the upper row
// where the exact value lies halfway between two; the DDA sets the same rows
// but at those halves, where it rounds its double-precision value halves to
// even. That value is exactly the half when the slope is exact in binary (DX
// a power of two); otherwise it may fall just either side of it.
TEST_F(MethodComparisonTest, SimpleAndDDAAgreeAndBresenhamDiffersOnlyAtHalves)
{
    struct Start
    {
        std::int64_t x0;
        std::int64_t y0;
    };
    constexpr std::int64_t kLongest = 64;
    constexpr std::int64_t kTop = 32767 - kLongest;
    constexpr std::array<Start, 5> kStarts = {
        {{0, 0}, {-7, 3}, {123, -45}, {-32768, -32768}, {kTop, kTop}}};

    int differences = 0;
    for (std::int64_t dx = 1; dx <= kLongest; ++dx) {
        for (std::int64_t dy = 0; dy <= dx; ++dy) {
            const Start start = kStarts[static_cast<std::size_t>(dx + dy) % kStarts.size()];
            SCOPED_TRACE(::testing::Message() << "(" << start.x0 << "," << start.y0 << ")-("
                                              << start.x0 + dx << "," << start.y0 + dy << ")");
            std::vector<LinePoint> simple = Draw("A1", start.x0, start.y0, dx, dy);
            const std::vector<LinePoint> dda = Draw("A2", start.x0, start.y0, dx, dy);
            const std::vector<LinePoint> bresenham = Draw("A3", start.x0, start.y0, dx, dy);

            ASSERT_GE(simple.size(), 2u);
            EXPECT_EQ(simple.front(), simple[1]) << "the start point is plotted twice";
            simple.erase(simple.begin());
            EXPECT_EQ(simple, dda);
            EXPECT_EQ(bresenham, ExactLine(start.x0, start.y0, dx, dy, Halves::Up));
            if ((dx & (dx - 1)) == 0) {
                EXPECT_EQ(dda, ExactLine(start.x0, start.y0, dx, dy, Halves::ToEven));
            }
            ASSERT_EQ(dda.size(), bresenham.size());
            for (std::size_t k = 0; k < dda.size(); ++k) {
                if (dda[k] == bresenham[k]) {
                    continue;
                }
                ++differences;
                EXPECT_TRUE(IsHalfway(dx, dy, static_cast<std::int64_t>(k))) << "column " << k;
                EXPECT_EQ(dda[k].y, bresenham[k].y - 1) << "column " << k;
            }
            ASSERT_FALSE(HasFailure());
        }
    }
    EXPECT_TRUE(messages_.Prompts().empty());
    EXPECT_GT(differences, 0) << "the lines must include halves where the methods differ";
}

} // namespace
} // namespace pixmora
