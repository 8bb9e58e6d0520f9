#include "engine/number_reader.h"

#include "engine/rounding.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace pixmora {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// The number part of text without its surrounding blanks, or an empty view
// when the text does not follow the rule.
std::string_view MatchNumber(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) {
        ++begin;
    }
    std::size_t end = text.size();
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    const std::string_view number = text.substr(begin, end - begin);

    std::size_t pos = 0;
    if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) {
        ++pos;
    }
    const std::size_t integerEnd = SkipDigits(number, pos);
    bool haveDigits = integerEnd > pos;
    pos = integerEnd;
    if (pos < number.size() && number[pos] == '.') {
        const std::size_t fractionEnd = SkipDigits(number, pos + 1);
        haveDigits = haveDigits || fractionEnd > pos + 1;
        pos = fractionEnd;
    }
    if (!haveDigits) {
        return {};
    }
    if (pos < number.size() && (number[pos] == 'e' || number[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < number.size() && (number[exponent] == '+' || number[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentEnd = SkipDigits(number, exponent);
        if (exponentEnd == exponent) {
            return {};
        }
        pos = exponentEnd;
    }
    return pos == number.size() ? number : std::string_view{};
}

// The power of ten of the number's first significant digit, given its digits
// and exponent as MatchNumber accepts them, saturated far beyond the range
// of a double; only its sign is read, to tell overflow from underflow.
long long LeadingPowerOfTen(std::string_view number)
{
    constexpr long long saturated = 1'000'000'000;
    std::size_t pos = number.front() == '-' ? 1 : 0;
    const std::size_t integerEnd = SkipDigits(number, pos);
    long long power = -1;
    bool significant = false;
    for (; pos < integerEnd; ++pos) {
        significant = significant || number[pos] != '0';
        if (significant && power < saturated) {
            ++power;
        }
    }
    if (!significant && pos < number.size() && number[pos] == '.') {
        for (++pos; pos < number.size() && number[pos] == '0'; ++pos) {
            if (power > -saturated) {
                --power;
            }
        }
    }
    const std::size_t exponentMark = number.find_first_of("eE");
    if (exponentMark == std::string_view::npos) {
        return power;
    }
    std::size_t digit = exponentMark + 1;
    const bool negative = number[digit] == '-';
    if (number[digit] == '+' || negative) {
        ++digit;
    }
    long long exponent = 0;
    for (; digit < number.size() && exponent < saturated; ++digit) {
        exponent = exponent * 10 + (number[digit] - '0');
    }
    return power + (negative ? -exponent : exponent);
}

} // namespace

std::optional<double> ReadDecimalNumber(std::string_view text)
{
    std::string_view number = MatchNumber(text);
    if (number.empty()) {
        return std::nullopt;
    }
    // The text has been checked against the rule, so the standard library's
    // correctly rounded, locale-independent conversion sees only plain decimal
    // numbers. It takes no '+' sign.
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double, or so small that it rounds to zero.
        if (LeadingPowerOfTen(number) > 0) {
            return std::nullopt;
        }
        return number.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != number.data() + number.size() || std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

bool InInteger16Range(double number)
{
    // Not-a-number fails both comparisons.
    return number >= -32768.0 && number <= 32767.0;
}

std::optional<std::int16_t> ReadInteger16(std::string_view text)
{
    const auto value = ReadDecimalNumber(text);
    if (!value || !InInteger16Range(*value)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(RoundHalfEven(*value));
}

} // namespace pixmora
