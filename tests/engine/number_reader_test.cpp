#include "engine/number_reader.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace pixmora {
namespace {

struct NumberCase
{
    std::string text;
    std::optional<double> expected;
};

// The case as the test output shows it: the text in quotes, the bytes that
// do not print as hex escapes.
void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << '"';
    for (const char ch : c.text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7F) {
            *out << ch;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            *out << "\\x" << kHex[byte >> 4] << kHex[byte & 0xF];
        }
    }
    *out << '"';
}

// A word for a character that cannot stand in a test name.
std::string_view WordFor(char c)
{
    switch (c) {
    case ' ':
        return "Space";
    case '\t':
        return "Tab";
    case '\n':
        return "Newline";
    case '\0':
        return "Nul";
    case '+':
        return "Plus";
    case '-':
        return "Minus";
    case '.':
        return "Point";
    case ',':
        return "Comma";
    default:
        return {};
    }
}

bool IsNameCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The text of a case spelt as a test name: " -3.5 " becomes
// Space_Minus_3_Point_5_Space, the bytes of non-ASCII text their hex codes.
std::string NameOf(const ::testing::TestParamInfo<NumberCase>& info)
{
    const std::string& text = info.param.text;
    if (text.empty()) {
        return "Empty";
    }
    std::string name;
    bool inWord = false;
    for (const char c : text) {
        const bool nameCharacter = IsNameCharacter(c);
        if (!name.empty() && !(nameCharacter && inWord)) {
            name += '_';
        }
        if (nameCharacter) {
            name += c;
        } else if (const std::string_view word = WordFor(c); !word.empty()) {
            name += word;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            name += 'x';
            name += kHex[byte >> 4];
            name += kHex[byte & 0xF];
        }
        inWord = nameCharacter;
    }
    return name;
}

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
                      NumberCase{"3e-324", 4.9406564584124654e-324}, NumberCase{"0.1", 0.1},
                      NumberCase{"1.7976931348623157e308", 1.7976931348623157e308}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    NotNumbers, ReadDecimalNumberTest,
    ::testing::Values(NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt},
                      NumberCase{"-", std::nullopt}, NumberCase{"+", std::nullopt},
                      NumberCase{".", std::nullopt}, NumberCase{"1,5", std::nullopt},
                      NumberCase{"0x10", std::nullopt}, NumberCase{"inf", std::nullopt},
                      NumberCase{"nan", std::nullopt}, NumberCase{"1e", std::nullopt},
                      NumberCase{"1e+", std::nullopt}, NumberCase{"1\n", std::nullopt},
                      NumberCase{"1 2", std::nullopt}, NumberCase{"--1", std::nullopt},
                      NumberCase{"1e999", std::nullopt}, NumberCase{"1.8e308", std::nullopt},
                      NumberCase{"\xd9\xa3", std::nullopt},
                      NumberCase{"\xc2\xa0"
                                 "1",
                                 std::nullopt},
                      NumberCase{std::string("1\0", 2), std::nullopt},
                      NumberCase{"e5", std::nullopt}, NumberCase{"1.2.3", std::nullopt}),
    NameOf);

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
    EXPECT_FALSE(ReadInteger16("-32768.4"));
    EXPECT_FALSE(ReadInteger16("32767.5"));
    EXPECT_FALSE(ReadInteger16("40000"));
    EXPECT_FALSE(ReadInteger16(""));
    EXPECT_FALSE(ReadInteger16("-"));
}

} // namespace
} // namespace pixmora
