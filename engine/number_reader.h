#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pixmora {

// Reads typed text as a decimal number. The whole text must be, in ASCII:
// optional blanks or tabs, an optional sign, digits with an optional '.' and
// more digits (or '.' and digits), an optional exponent ('e' or 'E', optional
// sign, digits), optional blanks or tabs. The decimal point is '.' whatever the
// locale. The result is the nearest double; a value too large for a double is
// not a number, one too small reads as the nearest double (possibly zero).
std::optional<double> ReadDecimalNumber(std::string_view text);

// Whether a number lies in -32768..32767, the range of a signed 16-bit integer
// and of the line's points, as it is, before any rounding: -32768 and -32767.9
// do, -32768.5 and 32767.4 do not, and neither does not-a-number.
bool InInteger16Range(double number);

// Reads text as a signed 16-bit integer: the text must read as a decimal
// number InInteger16Range, which is then rounded halves to even (7.5 -> 8,
// 6.5 -> 6).
std::optional<std::int16_t> ReadInteger16(std::string_view text);

} // namespace pixmora
