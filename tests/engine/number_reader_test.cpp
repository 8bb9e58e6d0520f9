/*
 * Checks how decimal text is turned into a double and into a 16-bit integer. Accepted and rejected
 * texts sit in two tables that feed the same parameterised test, where an empty expected value
 * means the reader must refuse the text. Separate tests cover a locale with a decimal comma, and
 * the order of range check and rounding for integers.
 */
#include "engine/number_reader.h"
#include "tests/support/engine/printable.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace pixmora {
namespace {

struct NumberCase
{
    // Becomes the suffix of the generated test name, so it must be unique within its table and
    // hold no blanks or punctuation.
    std::string name;
    std::string text;
    std::optional<double> expected;
};

// The case as the test output shows it: the text in quotes, every byte that
// does not print as a hex escape.
void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << '"' << Printable(c.text) << '"';
}

class ReadDecimalNumberTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ReadDecimalNumberTest, ReadsTheWholeTextOrNothing)
{
    const NumberCase& c = GetParam();
    const auto value = ReadDecimalNumber(c.text);
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (value && c.expected) {
        EXPECT_EQ(*value, *c.expected);
        // -0.0 == 0.0 is true, so the comparison above cannot tell "-0" from "0"; only the sign
        // bit can.
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.expected)) << "the sign of a zero";
    }
}

// Too small a value is accepted as a zero that keeps its sign. The digits and exponent count
// together: 0.01e310 is 1e308 and fits, while 0.001e-322 is 1e-325, under half the smallest
// subnormal, and becomes 0.
const NumberCase kNumbers[] = {
    {"Whole", "12", 12.0},
    {"BlanksSignFraction", " -3.5 ", -3.5},
    {"LeadingPoint", ".5", 0.5},
    {"TrailingPoint", "5.", 5.0},
    {"PlusAndExponent", "+1e2", 100.0},
    {"NegativeExponent", "2.5E-1", 0.25},
    {"Tabs", "\t7\t", 7.0},
    {"LeadingZero", "012", 12.0},
    {"NegativeZero", "-0", -0.0},
    {"UnderflowToZero", "1e-400", 0.0},
    {"UnderflowToNegativeZero", "-1e-400", -0.0},
    {"UnderflowAfterLeadingZeros", "0.001e-322", 0.0},
    {"UnderflowByAHugeExponent", "1e-99999999999999999999", 0.0},
    {"ZeroWithAHugeExponent", "0e99999999999999999999", 0.0},
    {"FractionScaledIntoRange", "0.01e310", 1e308},
    {"NearestSubnormal", "3e-324", 4.9406564584124654e-324},
    {"NearestDouble", "0.1", 0.1},
    {"LargestDouble", "1.7976931348623157e308", 1.7976931348623157e308},
};

INSTANTIATE_TEST_SUITE_P(Numbers, ReadDecimalNumberTest, ::testing::ValuesIn(kNumbers),
                         [](const auto& testInfo) { return testInfo.param.name; });

// Unlike underflow, overflow is refused: 1000e306 is 1e309, although 1e306 alone would fit.
// TrailingNul passes its length because the string would otherwise end before the NUL, and
// NoBreakSpaceBefore joins two literals because "\xa01" would read the 1 as part of the escape.
const NumberCase kNotNumbers[] = {
    {"Empty", "", std::nullopt},
    {"BlanksOnly", "   ", std::nullopt},
    {"LoneMinus", "-", std::nullopt},
    {"LonePlus", "+", std::nullopt},
    {"LonePoint", ".", std::nullopt},
    {"DecimalComma", "1,5", std::nullopt},
    {"Hex", "0x10", std::nullopt},
    {"Infinity", "inf", std::nullopt},
    {"NotANumber", "nan", std::nullopt},
    {"ExponentWithoutDigits", "1e", std::nullopt},
    {"ExponentSignWithoutDigits", "1e+", std::nullopt},
    {"TrailingNewline", "1\n", std::nullopt},
    {"BlankInside", "1 2", std::nullopt},
    {"TwoSigns", "--1", std::nullopt},
    {"OverflowingExponent", "1e999", std::nullopt},
    {"JustPastTheLargestDouble", "1.8e308", std::nullopt},
    {"OverflowFromTheDigits", "1000e306", std::nullopt},
    {"OverflowByAHugeExponent", "1e99999999999999999999", std::nullopt},
    {"ArabicIndicDigit", "\xd9\xa3", std::nullopt},
    {"NoBreakSpaceBefore", std::string("\xc2\xa0") + "1", std::nullopt},
    {"TrailingNul", std::string("1\0", 2), std::nullopt},
    {"ExponentWithoutMantissa", "e5", std::nullopt},
    {"TwoPoints", "1.2.3", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(NotNumbers, ReadDecimalNumberTest, ::testing::ValuesIn(kNotNumbers),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST(ReadDecimalNumber, IgnoresTheLocaleDecimalComma)
{
    // A German or French locale writes 1,5; the program's texts always use '.'.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that the pointer refers to.
    const std::string saved = previous ? previous : "C";
    // A failed setlocale leaves the locale unchanged, so skipping here needs no restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    EXPECT_EQ(ReadDecimalNumber("1.5"), 1.5);
    EXPECT_FALSE(ReadDecimalNumber("1,5"));
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ReadInteger16, ChecksTheRangeBeforeRoundingHalvesToEven)
{
    EXPECT_EQ(ReadInteger16("7.5"), 8);
    EXPECT_EQ(ReadInteger16("6.5"), 6);
    EXPECT_EQ(ReadInteger16("-2.5"), -2);
    EXPECT_EQ(ReadInteger16("012"), 12);
    EXPECT_EQ(ReadInteger16("32767"), 32767);
    EXPECT_EQ(ReadInteger16("-32768"), -32768);
    EXPECT_EQ(ReadInteger16("-32767.5"), -32768);
    // Would round to 32767, but it is already above the range before rounding, so it is refused.
    EXPECT_FALSE(ReadInteger16("32767.4"));
    EXPECT_FALSE(ReadInteger16("-32768.5"));
    EXPECT_FALSE(ReadInteger16("-32768.4"));
    EXPECT_FALSE(ReadInteger16("32767.5"));
    EXPECT_FALSE(ReadInteger16("40000"));
    EXPECT_FALSE(ReadInteger16(""));
    EXPECT_FALSE(ReadInteger16("-"));
}

} // namespace
} // namespace pixmora
