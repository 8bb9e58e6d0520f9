#include "engine/number_reader.h"

#include "engine/rounding.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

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

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

std::optional<double> ReadDecimalNumber(std::string_view text)
{
    const std::string_view number = MatchNumber(text);
    if (number.empty()) {
        return std::nullopt;
    }
    // The text has been checked against the rule, so the C library's correctly
    // rounded conversion sees only plain decimal numbers; the C locale keeps
    // '.' as the decimal point.
    const std::string terminated(number);
    const double value = strtod_l(terminated.c_str(), nullptr, CLocale());
    if (std::isinf(value)) {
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
