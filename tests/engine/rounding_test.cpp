#include "engine/rounding.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace pixmora {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kTwo52 = 4503599627370496.0;
constexpr double kTwo53 = 9007199254740992.0;

// The rounding the engine had before, kept here as the plain statement of the
// rule: floor, then the fraction compared with a half, a half going to the
// even neighbour. Every result of the engine's rounding must match it.
double FloorRoundHalfEven(double value)
{
    if (!std::isfinite(value)) {
        return value;
    }
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5) {
        return lower + 1.0;
    }
    if (fraction < 0.5) {
        return lower;
    }
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

struct RoundingMode
{
    std::string name;
    int mode;
};

void PrintTo(const RoundingMode& mode, std::ostream* out)
{
    *out << mode.name;
}

// Whether the arithmetic of this thread now rounds as `mode` says: a sum that
// lies between two doubles shows which of them the mode takes.
bool ArithmeticRoundsAs(int mode)
{
    volatile double tiny = 0x1p-60;
    const double up = 1.0 + tiny;
    const double down = -1.0 - tiny;
    switch (mode) {
    case FE_TONEAREST:
        return up == 1.0 && down == -1.0;
    case FE_DOWNWARD:
        return up == 1.0 && down < -1.0;
    case FE_UPWARD:
        return up > 1.0 && down == -1.0;
    case FE_TOWARDZERO:
        return up == 1.0 && down == -1.0 && 1.0 - tiny < 1.0;
    default:
        return false;
    }
}

// Runs each test in one of the four rounding modes, and restores the mode
// the test found.
class RoundingTest : public ::testing::TestWithParam<RoundingMode>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(std::fesetround(GetParam().mode), 0);
        ASSERT_TRUE(ArithmeticRoundsAs(GetParam().mode));
    }
    void TearDown() override { std::fesetround(savedMode_); }

private:
    int savedMode_ = std::fegetround();
};

// The same double, bit for bit; NaNs of the same bits are the same too.
bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Equal as the rounding must be: bit for bit, except that a zero may carry
// either sign where the floor rounding's own sign depends on the mode (its
// -1 + 1 is -0 when rounding downwards). No caller can tell the two zeros
// apart: both convert to the integer 0.
bool AgreesWithFloorRounding(double value, int mode)
{
    const double expected = FloorRoundHalfEven(value);
    const double rounded = RoundHalfEven(value);
    const bool sameZero = mode != FE_TONEAREST && expected == 0.0 && rounded == 0.0;
    return (SameBits(rounded, expected) || sameZero) && RoundToInt64(value) == ToInt64(expected);
}

struct HardCase
{
    std::string name;
    double value;
    double expected;
};

const HardCase kHardCases[] = {
    {"Zero", 0.0, 0.0},
    {"NegativeZero", -0.0, -0.0},
    {"HalfGoesToZero", 0.5, 0.0},
    {"OneAndAHalfGoesToTwo", 1.5, 2.0},
    {"TwoAndAHalfGoesToTwo", 2.5, 2.0},
    {"ThreeAndAHalfGoesToFour", 3.5, 4.0},
    {"MinusHalfGoesToZero", -0.5, 0.0},
    {"MinusOneAndAHalfGoesToMinusTwo", -1.5, -2.0},
    {"MinusTwoAndAHalfGoesToMinusTwo", -2.5, -2.0},
    {"JustBelowAHalf", 0.49999999999999994, 0.0},
    {"JustAboveAHalf", 0.5000000000000001, 1.0},
    {"JustBelowMinusAHalf", -0.5000000000000001, -1.0},
    {"JustAboveMinusAHalf", -0.49999999999999994, 0.0},
    {"JustBelowOneAndAHalf", 1.4999999999999998, 1.0},
    {"Fraction", 10.7, 11.0},
    {"NegativeFraction", -10.7, -11.0},
    {"NegativeSmallFraction", -10.2, -10.0},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), 0.0},
    {"NegativeSmallestSubnormal", -std::numeric_limits<double>::denorm_min(), 0.0},
    {"LargestPoint", 32767.0, 32767.0},
    {"SmallestPoint", -32768.0, -32768.0},
    {"HalfAboveLargestPoint", 32767.5, 32768.0},
    {"HalfBelowSmallestPoint", -32768.5, -32768.0},
    {"EvenHalfBelowTwoTo51", 2251799813685246.5, 2251799813685246.0},
    {"OddHalfBelowTwoTo51", 2251799813685247.5, 2251799813685248.0},
    {"LastHalfBelowTwoTo52", kTwo52 - 0.5, kTwo52},
    {"LastHalfAboveMinusTwoTo52", -kTwo52 + 0.5, -kTwo52},
    {"TwoTo52", kTwo52, kTwo52},
    {"OddAboveTwoTo52", kTwo52 + 1.0, kTwo52 + 1.0},
    {"TwoTo53", kTwo53, kTwo53},
    {"TwoTo63", 0x1p63, 0x1p63},
    {"LargestDouble", std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
    {"Infinity", kInfinity, kInfinity},
    {"MinusInfinity", -kInfinity, -kInfinity},
};

TEST_P(RoundingTest, RoundsTheHardCasesHalvesToEven)
{
    for (const HardCase& hardCase : kHardCases) {
        SCOPED_TRACE(hardCase.name);
        EXPECT_TRUE(SameBits(RoundHalfEven(hardCase.value), hardCase.expected))
            << RoundHalfEven(hardCase.value);
        EXPECT_EQ(RoundToInt64(hardCase.value), ToInt64(hardCase.expected));
        EXPECT_TRUE(AgreesWithFloorRounding(hardCase.value, GetParam().mode));
    }
}

TEST_P(RoundingTest, NotANumberComesBackUnchanged)
{
    for (const std::uint64_t bits : {0x7FF8000000000000ULL, 0xFFF8000000000000ULL,
                                     0x7FF0000000000001ULL, 0x7FFFFFFFFFFFFFFFULL}) {
        const double nan = std::bit_cast<double>(bits);
        EXPECT_TRUE(SameBits(RoundHalfEven(nan), nan)) << std::hex << bits;
        EXPECT_EQ(RoundToInt64(nan), 0) << std::hex << bits;
    }
}

// Values where a rounding goes wrong if it goes wrong at all: every quarter
// up to 2^13 in magnitude, the two doubles either side of each, the same near
// 2^52 and near each power of two of every binade, and random bit patterns,
// which reach every binade and every kind of double.
std::vector<double> SweepValues()
{
    std::vector<double> values;
    const auto withNeighbours = [&values](double value) {
        double below = value;
        double above = value;
        for (int step = 0; step < 2; ++step) {
            below = std::nextafter(below, -kInfinity);
            above = std::nextafter(above, kInfinity);
            values.push_back(below);
            values.push_back(above);
        }
        values.push_back(value);
    };
    for (int quarter = -32768; quarter <= 32768; ++quarter) {
        withNeighbours(quarter / 4.0);
    }
    for (int half = 0; half <= 64; ++half) {
        withNeighbours(kTwo52 - half / 2.0);
        withNeighbours(-kTwo52 + half / 2.0);
    }
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            const double value = std::ldexp(1.0 + sixteenth / 16.0, exponent);
            withNeighbours(value);
            withNeighbours(-value);
        }
    }
    std::mt19937_64 bits(20240610);
    for (int i = 0; i < 1'000'000; ++i) {
        values.push_back(std::bit_cast<double>(bits()));
    }
    return values;
}

TEST_P(RoundingTest, AgreesWithTheFloorRoundingOnASweepOfDoubles)
{
    static const std::vector<double> values = SweepValues();
    std::size_t disagreements = 0;
    std::optional<double> first;
    for (const double value : values) {
        if (!AgreesWithFloorRounding(value, GetParam().mode)) {
            ++disagreements;
            first = first.value_or(value);
        }
    }
    std::ostringstream example;
    if (first) {
        example.precision(17);
        example << "first at " << *first << ": " << RoundHalfEven(*first) << " instead of "
                << FloorRoundHalfEven(*first);
    }
    EXPECT_EQ(disagreements, 0U) << example.str();
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundingTest,
                         ::testing::Values(RoundingMode{"ToNearest", FE_TONEAREST},
                                           RoundingMode{"Downward", FE_DOWNWARD},
                                           RoundingMode{"Upward", FE_UPWARD},
                                           RoundingMode{"TowardZero", FE_TOWARDZERO}),
                         [](const auto& testInfo) { return testInfo.param.name; });

} // namespace
} // namespace pixmora
