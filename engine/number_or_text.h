#pragma once

#include <optional>
#include <string>
#include <variant>

namespace pixmora {

// A field that holds either a number or a piece of text, as X0, Y0, X1 and
// CurX do: the program stores numbers, the line data dialog stores the text of
// its boxes exactly as typed. Text is read as a decimal number where the
// engine computes with it. A value never set is empty and reads as 0.
class NumberOrText
{
public:
    NumberOrText() = default;
    NumberOrText(double number) : value_(number) {}
    NumberOrText(std::string text) : value_(std::move(text)) {}
    NumberOrText(const char* text) : value_(std::string(text)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }

    // The value as a number: a number as it is, an empty value as 0, text by
    // ReadDecimalNumber; nothing when the text does not read as a number.
    // Inline for a number: the engine reads CurX as one at every point.
    std::optional<double> ToNumber() const
    {
        if (const auto* number = std::get_if<double>(&value_)) {
            return *number;
        }
        return ToNumberFromTextOrEmpty();
    }
    // The value as the dialog shows it: a number as its plain decimal text,
    // text unchanged, an empty value as empty text.
    std::string ToText() const;

    friend bool operator==(const NumberOrText&, const NumberOrText&) = default;

private:
    std::optional<double> ToNumberFromTextOrEmpty() const;

    std::variant<std::monostate, double, std::string> value_;
};

} // namespace pixmora
