/*
 * Handles the conversions that the inline ToNumber leaves over, parsing text afresh at each call.
 */
#include "engine/number_or_text.h"

#include "engine/number_reader.h"

#include <array>
#include <charconv>

namespace pixmora {

std::optional<double> NumberOrText::ToNumberFromTextOrEmpty() const
{
    if (const auto* text = std::get_if<std::string>(&value_)) {
        return ReadDecimalNumber(*text);
    }
    // Only an empty value gets here, as ToNumber has already returned a stored number.
    return 0.0;
}

std::string NumberOrText::ToText() const
{
    if (const auto* text = std::get_if<std::string>(&value_)) {
        return *text;
    }
    const auto* number = std::get_if<double>(&value_);
    if (number == nullptr) {
        return {};
    }
    // The shortest text that reads back as the same number: 100, -3.5, 0.1.
    std::array<char, 32> buffer{};
    // The shortest form of a double takes at most 24 characters, so the buffer always suffices.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *number);
    return std::string(buffer.data(), result.ptr);
}

} // namespace pixmora
