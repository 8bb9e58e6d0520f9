#include "surface/raster_surface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace pixmora {

RasterSurface::RasterSurface() : pixels_(std::size_t{kWidth} * kHeight, kLightGrey) {}

float RasterSurface::ScaleHeight() const
{
    return static_cast<float>(kHeight);
}

Color RasterSurface::ForeColor() const
{
    return foreColor_;
}

void RasterSurface::SetForeColor(Color color)
{
    foreColor_ = color;
}

void RasterSurface::SetBackColor(Color color)
{
    backColor_ = color;
    Cls();
}

std::optional<int> RasterSurface::CellOf(float coordinate, int limit)
{
    // NaN fails both comparisons, infinities fail one of them.
    if (!(coordinate >= 0.0f && coordinate < static_cast<float>(limit))) {
        return std::nullopt;
    }
    return static_cast<int>(std::floor(coordinate));
}

void RasterSurface::PSet(float x, float y, Color color)
{
    const auto column = CellOf(x, kWidth);
    const auto row = CellOf(y, kHeight);
    if (column && row) {
        pixels_[static_cast<std::size_t>(*row) * kWidth + static_cast<std::size_t>(*column)] =
            color;
    }
}

void RasterSurface::Cls()
{
    std::fill(pixels_.begin(), pixels_.end(), backColor_);
}

Color RasterSurface::Pixel(int x, int y) const
{
    if (!(x >= 0 && x < kWidth && y >= 0 && y < kHeight)) {
        throw std::out_of_range("RasterSurface::Pixel: outside the 400 x 300 area");
    }
    return pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
}

} // namespace pixmora
