#include "tests/engine/drawing_fixture.h"
#include "tests/engine/exact_row.h"
#include "tests/engine/line_walk.h"
#include "tests/support/engine/expected_prompts.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace pixmora {
namespace {

// Lines up to the corners of the point range, whose working values leave the
// 16-bit range, and lines just inside it.
struct LongLine
{
    std::string name;
    std::int64_t x0 = 0;
    std::int64_t y0 = 0;
    std::int64_t x1 = 0;
    std::int64_t y1 = 0;
    bool fitsIn16Bits = false;

    std::int64_t DX() const { return x1 - x0; }
    std::int64_t DY() const { return y1 - y0; }
    bool SlopeInZeroToOne() const { return DY() >= 0 && DY() <= DX(); }
};

void PrintTo(const LongLine& line, std::ostream* out)
{
    *out << line.name << " (" << line.x0 << "," << line.y0 << ")-(" << line.x1 << "," << line.y1
         << ")";
}

// The centre points a method sets, in order. The direct methods round the
// exact row halves to even: their double-precision value is exact on these
// lines, or lies far from a half. Bresenham's steps up on a tie, never
// rises above one row per column and stays on its start row when falling.
std::vector<LinePoint> ExpectedCentres(const LongLine& line, const std::string& algoCode)
{
    const auto row = [&line, &algoCode](std::int64_t k) -> double {
        if (algoCode != "A3") {
            return static_cast<double>(ExactRow(line.y0, line.DX(), line.DY(), k, Halves::ToEven));
        }
        if (line.DY() < 0) {
            return static_cast<double>(line.y0);
        }
        if (line.DY() > line.DX()) {
            return static_cast<double>(line.y0 + k);
        }
        return static_cast<double>(ExactRow(line.y0, line.DX(), line.DY(), k, Halves::Up));
    };
    std::vector<LinePoint> points =
        Walk(static_cast<double>(line.x0), static_cast<double>(line.x1), row);
    return algoCode == "A1" ? StartTwice(std::move(points)) : points;
}

bool Fits16(std::int64_t value)
{
    return value >= INT16_MIN && value <= INT16_MAX;
}

// Bresenham's method with the 16-bit decision value and rows of the original
// arithmetic; nothing when a 16-bit value would overflow on the way.
std::optional<std::vector<LinePoint>> Bresenham16(const LongLine& line)
{
    const std::int64_t dx = line.DX();
    const std::int64_t dy = line.DY();
    std::int64_t p = 2 * dy - dx;
    std::int64_t y = line.y0;
    if (!Fits16(dy) || !Fits16(2 * dy) || !Fits16(p)) {
        return std::nullopt;
    }
    std::vector<LinePoint> points{{static_cast<double>(line.x0), static_cast<double>(y)}};
    for (std::int64_t x = line.x0 + 1; x <= line.x1; ++x) {
        if (p < 0) {
            p += 2 * dy;
        } else {
            y += 1;
            p += 2 * (dy - dx);
        }
        if (!Fits16(p) || !Fits16(y)) {
            return std::nullopt;
        }
        points.push_back({static_cast<double>(x), static_cast<double>(y)});
    }
    return points;
}

class LongLineTest : public DrawingFixture, public ::testing::WithParamInterface<LongLine>
{
protected:
    void SetUpLine(const std::string& algoCode, std::int16_t lineWidth, const std::string& primCode)
    {
        const LongLine& line = GetParam();
        SetLine({static_cast<double>(line.x0), static_cast<double>(line.y0),
                 static_cast<double>(line.x1), static_cast<std::int16_t>(line.y1), 1, algoCode});
        State().LineWidth = lineWidth;
        State().PrimCode = primCode;
        surface_.ClearCalls();
        messages_.Clear();
        raster_.Cls();
    }

    std::vector<std::string> ExpectedPrompts() const
    {
        return GetParam().SlopeInZeroToOne() ? std::vector<std::string>{}
                                             : std::vector<std::string>{kSlopeWarning};
    }
};

TEST_P(LongLineTest, EveryMethodSetsTheRowsOfItsOwnRule)
{
    for (const std::string algoCode : {"A1", "A2", "A3"}) {
        SCOPED_TRACE(algoCode);
        SetUpLine(algoCode, 1, "P1");

        modLineDraw::DrawLine();

        EXPECT_EQ(messages_.Prompts(), ExpectedPrompts());
        EXPECT_EQ(PlottedPoints(), ExpectedCentres(GetParam(), algoCode));
    }
}

// The offsets of the pixels of a 15-pixel run or of the 3 x 3 pen from
// their centre, the centre included.
std::vector<LinePoint> ShapeOffsets(bool vertical, const std::string& primCode)
{
    std::vector<LinePoint> offsets;
    if (primCode == "P2") {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                offsets.push_back({static_cast<double>(dx), static_cast<double>(dy)});
            }
        }
        return offsets;
    }
    for (int offset = -7; offset <= 7; ++offset) {
        offsets.push_back(vertical ? LinePoint{0, static_cast<double>(offset)}
                                   : LinePoint{static_cast<double>(offset), 0});
    }
    return offsets;
}

// The pixels of the shapes around the centres that fall inside the area, in
// line coordinates, sorted.
std::vector<LinePoint> VisibleShapes(const std::vector<LinePoint>& centres,
                                     const std::vector<LinePoint>& offsets)
{
    std::vector<LinePoint> pixels;
    for (const LinePoint& centre : centres) {
        for (const LinePoint& offset : offsets) {
            const LinePoint pixel{centre.x + offset.x, centre.y + offset.y};
            if (pixel.x >= 0 && pixel.x < RasterSurface::kWidth && pixel.y > 0 &&
                pixel.y <= RasterSurface::kHeight) {
                pixels.push_back(pixel);
            }
        }
    }
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

TEST_P(LongLineTest, WidestLinesSetEveryShapeAndShowTheRightPixels)
{
    // Only counted: a record of the millions of calls would not fit.
    RecordingSurface counter{raster_, RecordingSurface::Keep::Count};
    const modLineDraw::Binding rebound{counter, messages_};
    for (const std::string algoCode : {"A1", "A2", "A3"}) {
        for (const std::string primCode : {"P1", "P2"}) {
            SCOPED_TRACE(::testing::Message() << algoCode << " " << primCode);
            SetUpLine(algoCode, 15, primCode);
            const std::size_t before = counter.PSetCount();

            modLineDraw::DrawLine();

            const std::vector<LinePoint> centres = ExpectedCentres(GetParam(), algoCode);
            const std::vector<LinePoint> offsets =
                ShapeOffsets(GetParam().SlopeInZeroToOne(), primCode);
            EXPECT_EQ(messages_.Prompts(), ExpectedPrompts());
            EXPECT_EQ(counter.PSetCount() - before, centres.size() * offsets.size());
            EXPECT_EQ(InkedPixels(), VisibleShapes(centres, offsets));
        }
    }
}

// Wherever the 16-bit arithmetic of the original method would not overflow,
// the wider working values give exactly its result.
TEST_P(LongLineTest, BresenhamEqualsSixteenBitArithmeticWhereThatFits)
{
    const std::optional<std::vector<LinePoint>> sixteenBit = Bresenham16(GetParam());
    ASSERT_EQ(sixteenBit.has_value(), GetParam().fitsIn16Bits)
        << "the table's lines beyond 16 bits must overflow there";
    if (!sixteenBit) {
        return;
    }
    SetUpLine("A3", 1, "P1");

    modLineDraw::DrawLine();

    EXPECT_EQ(PlottedPoints(), *sixteenBit);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LongLineTest,
    ::testing::Values(
        // Bresenham's P passes -8.5e9 here, and 2^31 on the next line.
        LongLine{"FallingCornerToCorner", -32768, 32767, 32767, -32768, false},
        LongLine{"SteepCornerToCorner", -32768, -32768, -1, 32767, false},
        LongLine{"RisingCornerToCorner", -32768, -32768, 32767, 32767, false},
        LongLine{"FlatAcrossTheArea", -32768, 150, 32767, 150, false},
        LongLine{"AlmostHalfAcrossTheArea", -32768, -16384, 32767, 16383, false},
        LongLine{"ExactHalvesAcrossTheArea", -32767, -16384, 32767, 16383, false},
        LongLine{"HalfSlopeWithin16Bits", -16000, -8000, 0, 0, true},
        LongLine{"DiagonalWithin16Bits", 0, 0, 16383, 16383, true},
        LongLine{"ShallowWithHalvesWithin16Bits", -10000, 0, 6384, 5001, true}),
    [](const auto& testInfo) { return testInfo.param.name; });

} // namespace
} // namespace pixmora
