#include "engine/number_reader.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace pixmora {
namespace {

struct NumberCase
{
    std::string text;
    std::optional<double> expected;
};

class ReadDecimalNumberTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ReadDecimalNumberTest, ReadsTheWholeTextOrNothing)
{
    const NumberCase& c = GetParam();
    const auto value = ReadDecimalNumber(c.text);
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (c.expected) {
        EXPECT_EQ(*value, *c.expected) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadDecimalNumberTest,
    ::testing::Values(NumberCase{"12", 12.0}, NumberCase{" -3.5 ", -3.5}, NumberCase{".5", 0.5},
                      NumberCase{"5.", 5.0}, NumberCase{"+1e2", 100.0}, NumberCase{"2.5E-1", 0.25},
                      NumberCase{"\t7\t", 7.0}, NumberCase{"012", 12.0}, NumberCase{"-0", -0.0},
                      NumberCase{"1e-400", 0.0}, NumberCase{"-1e-400", -0.0},
                      NumberCase{"3e-324", 4.9406564584124654e-324}, NumberCase{"0.1", 0.1}));

INSTANTIATE_TEST_SUITE_P(
    NotNumbers, ReadDecimalNumberTest,
    ::testing::Values(NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt},
                      NumberCase{"-", std::nullopt}, NumberCase{"+", std::nullopt},
                      NumberCase{".", std::nullopt}, NumberCase{"1,5", std::nullopt},
                      NumberCase{"0x10", std::nullopt}, NumberCase{"inf", std::nullopt},
                      NumberCase{"nan", std::nullopt}, NumberCase{"1e", std::nullopt},
                      NumberCase{"1e+", std::nullopt}, NumberCase{"1\n", std::nullopt},
                      NumberCase{"1 2", std::nullopt}, NumberCase{"--1", std::nullopt},
                      NumberCase{"1e999", std::nullopt}, NumberCase{"\xd9\xa3", std::nullopt},
                      NumberCase{"\xc2\xa0"
                                 "1",
                                 std::nullopt},
                      NumberCase{std::string("1\0", 2), std::nullopt},
                      NumberCase{"e5", std::nullopt}, NumberCase{"1.2.3", std::nullopt}));

TEST(ReadDecimalNumber, IgnoresTheLocaleDecimalComma)
{
    // A German or French locale writes 1,5; the program's texts always use '.'.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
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
    EXPECT_FALSE(ReadInteger16("32767.4"));
    EXPECT_FALSE(ReadInteger16("-32768.5"));
    EXPECT_FALSE(ReadInteger16("40000"));
    EXPECT_FALSE(ReadInteger16(""));
    EXPECT_FALSE(ReadInteger16("-"));
}

} // namespace
} // namespace pixmora
