/*
 * Draws digits and minus signs as filled squares, with no system font involved. Draw looks up the
 * glyph of a character, turns its set bits into squares of scale_ pixels and moves on by one glyph
 * and a space. Width counts the same advance without the last space, so a caller can place a label
 * before drawing it.
 */
#include "tools/guide/pixel_font.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace pixmora::guide {
namespace {

// Each glyph is five rows of three bits, the top row first, the left column
// the highest bit.
using Glyph = std::array<unsigned, PixelFont::kGlyphHeight>;

constexpr std::array<Glyph, 10> kDigits = {{
    {0b111, 0b101, 0b101, 0b101, 0b111}, // 0
    {0b010, 0b110, 0b010, 0b010, 0b111}, // 1
    {0b111, 0b001, 0b111, 0b100, 0b111}, // 2
    {0b111, 0b001, 0b111, 0b001, 0b111}, // 3
    {0b101, 0b101, 0b111, 0b001, 0b001}, // 4
    {0b111, 0b100, 0b111, 0b001, 0b111}, // 5
    {0b111, 0b100, 0b111, 0b101, 0b111}, // 6
    {0b111, 0b001, 0b010, 0b010, 0b010}, // 7
    {0b111, 0b101, 0b111, 0b101, 0b111}, // 8
    {0b111, 0b101, 0b111, 0b001, 0b111}, // 9
}};
constexpr Glyph kMinus = {0b000, 0b000, 0b111, 0b000, 0b000};

const Glyph& GlyphOf(char character)
{
    if (character == '-') {
        return kMinus;
    }
    // Draw looks glyphs up as it goes, so when this throws, the characters before the bad one are
    // already in the image.
    if (character < '0' || character > '9') {
        throw std::runtime_error("the pictures' font has digits and a minus sign only");
    }
    return kDigits.at(static_cast<std::size_t>(character - '0'));
}

void FillSquare(QImage& image, int left, int top, int side, QColor color)
{
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            // Squares that reach past the image are cut off instead of being written outside it.
            if (image.valid(x, y)) {
                image.setPixelColor(x, y, color);
            }
        }
    }
}

} // namespace

int PixelFont::Width(std::string_view text) const
{
    // For no glyphs the formula below would give -scale_.
    if (text.empty()) {
        return 0;
    }
    // For "10" at scale 2 the result is (2 * 4 - 1) * 2 = 14.
    const auto count = static_cast<int>(text.size());
    // One glyph column of space between two glyphs.
    return (count * (kGlyphWidth + 1) - 1) * scale_;
}

void PixelFont::Draw(QImage& image, int left, int top, std::string_view text, QColor color) const
{
    int glyphLeft = left;
    for (const char character : text) {
        const Glyph& glyph = GlyphOf(character);
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int column = 0; column < kGlyphWidth; ++column) {
                // Column 0 tests 0b100, the leftmost of the three bits, and column 2 tests 0b001.
                const unsigned bit = 1U << static_cast<unsigned>(kGlyphWidth - 1 - column);
                if ((glyph.at(static_cast<std::size_t>(row)) & bit) != 0) {
                    FillSquare(image, glyphLeft + column * scale_, top + row * scale_, scale_,
                               color);
                }
            }
        }
        glyphLeft += (kGlyphWidth + 1) * scale_;
    }
}

} // namespace pixmora::guide
