#pragma once

#include "surface/surface.h"

#include <optional>
#include <vector>

namespace pixmora {

// The drawing area held in memory: 400 x 300 colours, readable pixel by pixel.
// The main window shows one on screen; tests, fuzzers and benchmarks draw into
// one directly.
class RasterSurface : public Surface
{
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    RasterSurface();

    float ScaleHeight() const override;
    Color ForeColor() const override;
    void SetForeColor(Color color) override;
    void SetBackColor(Color color) override;
    void PSet(float x, float y, Color color) override;
    void Cls() override;

    Color BackColor() const { return backColor_; }
    // The colour at column x, row y; both must lie inside the area.
    Color Pixel(int x, int y) const;
    // Row after row, kWidth colours each, for showing the area on screen.
    const std::vector<Color>& Pixels() const { return pixels_; }

    // The column or row that contains a coordinate, when it lies inside
    // [0, limit); no float is converted to an integer before it is known to fit.
    static std::optional<int> CellOf(float coordinate, int limit);

private:
    Color foreColor_ = kBlack;
    Color backColor_ = kLightGrey;
    std::vector<Color> pixels_;
};

} // namespace pixmora
