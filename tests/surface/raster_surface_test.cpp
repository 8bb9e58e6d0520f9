/*
 * Checks the in-memory drawing area: its starting state, which pixel a coordinate reaches, and how
 * the drawing and background colours act on pixels already set. Each test builds its own surface,
 * so none depends on another. The coordinate cases share one parameterised test, which sets a
 * single point and compares the list of changed pixels with the expected one.
 */
#include "surface/raster_surface.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace pixmora {
namespace {

// Must differ from the starting background, or ChangedPixels would miss a pixel set in it.
constexpr Color kInk = RGB(0x12, 0x34, 0x56);
constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool AllPixelsAre(const RasterSurface& surface, Color color)
{
    return std::all_of(surface.Pixels().begin(), surface.Pixels().end(),
                       [color](Color pixel) { return pixel == color; });
}

// The pixels that differ from the background, as (column, row).
std::vector<std::pair<int, int>> ChangedPixels(const RasterSurface& surface)
{
    // Pixels are listed row by row, left to right, so an expected list with several pixels needs
    // the same order.
    std::vector<std::pair<int, int>> changed;
    for (int row = 0; row < RasterSurface::kHeight; ++row) {
        for (int column = 0; column < RasterSurface::kWidth; ++column) {
            if (surface.Pixel(column, row) != surface.BackColor()) {
                changed.emplace_back(column, row);
            }
        }
    }
    return changed;
}

TEST(RasterSurface, StartsLightGreyWithBlackInk)
{
    const RasterSurface surface;
    EXPECT_EQ(surface.BackColor(), Color{0x00E0E0E0});
    EXPECT_EQ(surface.ForeColor(), Color{0x00000000});
    EXPECT_EQ(surface.ScaleHeight(), 300.0f);
    EXPECT_EQ(surface.Pixels().size(), 400u * 300u);
    EXPECT_TRUE(AllPixelsAre(surface, 0x00E0E0E0));
}

struct PSetCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::pair<int, int>> changed; // (column, row)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures.
void PrintTo(const PSetCase& pset, std::ostream* out)
{
    *out << pset.name;
}

class RasterPSetTest : public ::testing::TestWithParam<PSetCase>
{
};

// A coordinate maps to the pixel that contains it; outside the area, not a
// number or infinite, nothing changes.
TEST_P(RasterPSetTest, SetsThePixelThatContainsThePointOrNothing)
{
    const PSetCase& pset = GetParam();
    RasterSurface surface;

    surface.PSet(pset.x, pset.y, kInk);

    // Comparing the whole area also catches a stray pixel; an empty list means that nothing may
    // change.
    EXPECT_EQ(ChangedPixels(surface), pset.changed);
    for (const auto& [column, row] : pset.changed) {
        EXPECT_EQ(surface.Pixel(column, row), kInk);
    }
}

// The edge cases guard the step from float to integer: -0.5 would truncate to column 0, so it has
// to be rejected as negative first, while 399.99 truncates to 399, the last column. 3e9 exceeds
// the largest 32-bit int, 2147483647, and converting such a value, an infinity or a NaN to int is
// undefined.
INSTANTIATE_TEST_SUITE_P(
    Coordinates, RasterPSetTest,
    ::testing::Values(
        PSetCase{"TopLeft", 0.0f, 0.0f, {{0, 0}}},
        PSetCase{"BottomRight", 399.0f, 299.0f, {{399, 299}}},
        PSetCase{"FractionsGoDown", 10.7f, 20.2f, {{10, 20}}},
        PSetCase{"JustInsideTheFarEdges", 399.99f, 299.99f, {{399, 299}}},
        PSetCase{"NegativeZero", -0.0f, -0.0f, {{0, 0}}},
        PSetCase{"ColumnMinusOne", -1.0f, 10.0f, {}},
        PSetCase{"JustLeftOfTheArea", -0.5f, 10.0f, {}}, PSetCase{"RowMinusOne", 10.0f, -1.0f, {}},
        PSetCase{"Column400", 400.0f, 10.0f, {}}, PSetCase{"Row300", 10.0f, 300.0f, {}},
        PSetCase{"ColumnNotANumber", std::numeric_limits<float>::quiet_NaN(), 10.0f, {}},
        PSetCase{"RowNotANumber", 10.0f, std::numeric_limits<float>::quiet_NaN(), {}},
        PSetCase{"ColumnInfinite", kInfinity, 10.0f, {}},
        PSetCase{"RowMinusInfinite", 10.0f, -kInfinity, {}},
        PSetCase{"HugeColumn", 1e30f, 10.0f, {}},
        PSetCase{"HugeNegativeRow", 10.0f, -std::numeric_limits<float>::max(), {}},
        PSetCase{"PastTheLargestInteger", 10.0f, 3e9f, {}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(RasterSurface, NewForeColorLeavesSetPixelsAlone)
{
    RasterSurface surface;
    surface.PSet(1.0f, 1.0f, surface.ForeColor());
    surface.SetForeColor(kInk);
    surface.PSet(2.0f, 2.0f, surface.ForeColor());

    EXPECT_EQ(surface.ForeColor(), kInk);
    EXPECT_EQ(surface.Pixel(1, 1), kBlack);
    EXPECT_EQ(surface.Pixel(2, 2), kInk);
}

TEST(RasterSurface, NewBackColorFillsTheAreaAndClsClearsToIt)
{
    RasterSurface surface;
    // Gives the new background a pixel to overwrite, so the check covers drawn pixels too.
    surface.PSet(5.0f, 5.0f, kInk);

    surface.SetBackColor(kWhite);
    EXPECT_EQ(surface.BackColor(), kWhite);
    EXPECT_TRUE(AllPixelsAre(surface, kWhite));

    // Without a fresh pixel the area would already be white, and Cls could pass by doing nothing.
    surface.PSet(6.0f, 6.0f, kInk);
    surface.Cls();
    EXPECT_TRUE(AllPixelsAre(surface, kWhite));
    EXPECT_EQ(surface.ForeColor(), kBlack) << "clearing keeps the drawing colour";
    EXPECT_EQ(surface.ScaleHeight(), 300.0f);
}

} // namespace
} // namespace pixmora
