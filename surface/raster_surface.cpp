/*
 * Fills and reads one vector of colours, sized once by the constructor and only overwritten
 * afterwards.
 */
#include "surface/raster_surface.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace pixmora {

RasterSurface::RasterSurface() : pixels_(std::size_t{kWidth} * kHeight, kLightGrey) {}

void RasterSurface::SetForeColor(Color color)
{
    foreColor_ = color;
}

void RasterSurface::SetBackColor(Color color)
{
    backColor_ = color;
    Cls();
}

void RasterSurface::Cls()
{
    std::fill(pixels_.begin(), pixels_.end(), backColor_);
}

Color RasterSurface::Pixel(int x, int y) const
{
    // Without this check, column 400 of row 0 would read index 400, which is column 0 of row 1.
    if (!(x >= 0 && x < kWidth && y >= 0 && y < kHeight)) {
        throw std::out_of_range("RasterSurface::Pixel: outside the 400 x 300 area");
    }
    return pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
}

} // namespace pixmora
