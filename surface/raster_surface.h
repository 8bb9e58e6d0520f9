#pragma once

#include "surface/surface.h"

#include <cstddef>
#include <vector>

namespace pixmora {

// The drawing area held in memory: 400 x 300 colours, readable pixel by pixel.
// The main window's drawing area shows one on screen, and the engine draws
// into it directly. It is final and its per-pixel operations
// are defined here, so that they inline wherever the type is known.
class RasterSurface final : public Surface
{
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    RasterSurface();

    float ScaleHeight() const override { return static_cast<float>(kHeight); }
    Color ForeColor() const override { return foreColor_; }
    void SetForeColor(Color color) override;
    void SetBackColor(Color color) override;
    void PSet(float x, float y, Color color) override
    {
        // NaN fails every comparison, infinities one of them; inside the area
        // a coordinate is not negative, so the conversion, which truncates,
        // takes the cell that contains it.
        if (x >= 0.0f && x < static_cast<float>(kWidth) && y >= 0.0f &&
            y < static_cast<float>(kHeight)) {
            const int cell = static_cast<int>(y) * kWidth + static_cast<int>(x);
            pixels_[static_cast<std::size_t>(cell)] = color;
        }
    }
    void Cls() override;

    Color BackColor() const { return backColor_; }
    // The colour at column x, row y; both must lie inside the area.
    Color Pixel(int x, int y) const;
    // Row after row, kWidth colours each, for showing the area on screen.
    const std::vector<Color>& Pixels() const { return pixels_; }

private:
    Color foreColor_ = kBlack;
    Color backColor_ = kLightGrey;
    std::vector<Color> pixels_;
};

} // namespace pixmora
