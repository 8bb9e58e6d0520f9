#pragma once

#include <QColor>
#include <QImage>
#include <string_view>

namespace pixmora::guide {

// Labels of the guide's pictures in a small bitmap font of its own, digits
// and a minus sign, so that a picture is the same pixels whatever fonts the
// machine has.
class PixelFont
{
public:
    static constexpr int kGlyphWidth = 3;
    static constexpr int kGlyphHeight = 5;

    explicit PixelFont(int scale) : scale_(scale) {}

    // Width and height of `text` in picture pixels.
    int Width(std::string_view text) const;
    int Height() const { return kGlyphHeight * scale_; }
    // Draws `text` with its top-left corner at (left, top).
    void Draw(QImage& image, int left, int top, std::string_view text, QColor color) const;

private:
    int scale_;
};

} // namespace pixmora::guide
