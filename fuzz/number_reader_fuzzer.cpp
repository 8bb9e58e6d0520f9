// Reads the input as typed text with ReadDecimalNumber and ReadInteger16 and
// compares them with a second reading of the same rule, built from other
// parts: a regular expression for the form of a number and std::from_chars for
// its value. Any disagreement stops the fuzzer.

#include "engine/number_or_text.h"
#include "engine/number_reader.h"
#include "fuzz/require.h"
#include "fuzz/sixteen_bit_range.h"
#include "tests/support/engine/printable.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <system_error>

namespace pixmora::fuzz {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text with each run of digits and each run of blanks cut to one
// character. The form of a number only asks whether such a run is there, so
// the answer stays the same, and std::regex, which recurses once for each
// character it matches, never walks a long text.
std::string RunsCollapsed(std::string_view text)
{
    std::string collapsed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool sameRun =
            i > 0 && ((IsDigit(c) && IsDigit(text[i - 1])) || (IsBlank(c) && IsBlank(text[i - 1])));
        if (!sameRun) {
            collapsed += IsBlank(c) ? ' ' : c;
        }
    }
    return collapsed;
}

bool HasNumberForm(std::string_view text)
{
    static const std::regex form(
        R"([ \t]*[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*)",
        std::regex::ECMAScript);
    return std::regex_match(RunsCollapsed(text), form);
}

std::string_view WithoutBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The power of ten of a number's leading digit, held within about +-10^9; 0
// for zero. Enough to tell a number too large for a double from one too small.
std::int64_t DecimalExponent(std::string_view number)
{
    constexpr std::int64_t kHold = 1'000'000'000;
    std::size_t pos = number.find_first_not_of("+-");
    pos = pos == std::string_view::npos ? number.size() : pos;
    std::int64_t lead = 0;
    bool seenNonZero = false;
    std::int64_t integerDigits = 0;
    for (; pos < number.size() && IsDigit(number[pos]); ++pos) {
        if (seenNonZero || number[pos] != '0') {
            seenNonZero = true;
            ++integerDigits;
        }
    }
    lead = integerDigits - 1;
    if (pos < number.size() && number[pos] == '.') {
        std::int64_t zeros = 0;
        for (++pos; pos < number.size() && IsDigit(number[pos]); ++pos) {
            if (!seenNonZero && number[pos] == '0') {
                ++zeros;
            } else if (!seenNonZero) {
                seenNonZero = true;
                lead = -(zeros + 1);
            }
        }
    }
    if (!seenNonZero) {
        return 0;
    }
    std::int64_t exponent = 0;
    if (pos < number.size() && (number[pos] == 'e' || number[pos] == 'E')) {
        ++pos;
        const bool negative = pos < number.size() && number[pos] == '-';
        if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) {
            ++pos;
        }
        for (; pos < number.size(); ++pos) {
            exponent = std::min(kHold, exponent * 10 + (number[pos] - '0'));
        }
        exponent = negative ? -exponent : exponent;
    }
    return lead + exponent;
}

// The value of text of the number form: the nearest double, or nothing when
// it is too large for one.
std::optional<double> ExpectedValue(std::string_view text)
{
    std::string_view number = WithoutBlanks(text);
    if (number.front() == '+') {
        number.remove_prefix(1); // from_chars takes no '+'
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    Require(end == number.data() + number.size(), "from_chars stopped inside a number");
    if (error == std::errc{}) {
        if (std::isinf(value)) {
            return std::nullopt;
        }
        return value;
    }
    Require(error == std::errc::result_out_of_range, "from_chars refused a number");
    // Out of range is too large or too small; no number between 1e-300 and
    // 1e300 is either, so the sign of the exponent tells which.
    if (DecimalExponent(number) > 0) {
        return std::nullopt;
    }
    // Too small: from_chars gives every subnormal itself and reports only a
    // number nearer to zero than to the smallest subnormal, which is zero of
    // the number's sign.
    return number.front() == '-' ? -0.0 : 0.0;
}

std::optional<std::int16_t> ExpectedInteger16(std::optional<double> value)
{
    if (!value || !FitsSixteenBits(*value)) {
        return std::nullopt;
    }
    // In the default rounding mode nearbyint takes a half to the even neighbour.
    return static_cast<std::int16_t>(std::nearbyint(*value));
}

bool SameNumber(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    return std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

void Report(const char* what, std::string_view text, std::optional<double> got,
            std::optional<double> expected)
{
    std::fprintf(stderr, "text (%zu bytes): \"%s\"\n", text.size(),
                 Printable(text.substr(0, 200)).c_str());
    std::fprintf(stderr, "read %s%.17g, expected %s%.17g\n", got ? "" : "(nothing) ",
                 got.value_or(0.0), expected ? "" : "(nothing) ", expected.value_or(0.0));
    Fail(what);
}

} // namespace
} // namespace pixmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pixmora;
    using namespace pixmora::fuzz;

    const std::string text =
        size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data), size);
    const std::optional<double> read = ReadDecimalNumber(text);
    const std::optional<double> expected =
        HasNumberForm(text) ? ExpectedValue(text) : std::optional<double>{};
    if (!SameNumber(read, expected)) {
        Report("ReadDecimalNumber disagrees with the regular expression and from_chars", text, read,
               expected);
    }
    if (ReadInteger16(text) != ExpectedInteger16(expected)) {
        Report("ReadInteger16 disagrees with the range check and nearbyint", text, read, expected);
    }

    // A field keeps typed text exactly and reads it the same way; a number
    // the dialog shows as text reads back as the same number.
    const NumberOrText typed(text);
    Require(typed.ToText() == text, "a text field did not keep its text");
    Require(SameNumber(typed.ToNumber(), read), "a text field read otherwise than the reader");
    if (read) {
        const std::string shown = NumberOrText(*read).ToText();
        if (!SameNumber(ReadDecimalNumber(shown), read)) {
            Report("a number shown as text does not read back as itself", shown,
                   ReadDecimalNumber(shown), read);
        }
    }
    return 0;
}
