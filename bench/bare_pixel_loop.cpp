/*
 * Replays recorded pixel calls into a flat buffer, dropping those outside the area. The buffer is
 * not cleared between runs.
 */
#include "bench/bare_pixel_loop.h"

#include "surface/raster_surface.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace pixmora::bench {
namespace {

constexpr int kWidth = RasterSurface::kWidth;
constexpr int kHeight = RasterSurface::kHeight;

} // namespace

BarePixelLoop::BarePixelLoop(std::vector<PSetCall> calls)
    : calls_(std::move(calls)), pixels_(std::size_t{kWidth} * kHeight, kLightGrey)
{
}

void BarePixelLoop::Run()
{
    for (const PSetCall& call : calls_) {
        // Tested before the casts, because converting a negative or NaN float to an unsigned index
        // is undefined.
        if (call.x >= 0.0f && call.x < static_cast<float>(kWidth) && call.y >= 0.0f &&
            call.y < static_cast<float>(kHeight)) {
            const auto column = static_cast<std::size_t>(std::floor(call.x));
            const auto row = static_cast<std::size_t>(std::floor(call.y));
            // With a width of 400, x 399.7 and y 2.0 give cell 2 * 400 + 399 = 1199.
            pixels_[row * kWidth + column] = call.color;
        }
    }
}

} // namespace pixmora::bench
