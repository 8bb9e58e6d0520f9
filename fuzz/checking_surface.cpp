/*
 * Passes drawing calls on to a raster while checking their order and keeping its own picture of
 * the result. Between BeginLine and EndLine each pixel must come as ScaleHeight, ForeColor, PSet:
 * next_ holds the call that is due, and Expect compares against it. PSet, Cls and SetBackColor
 * also update expected_, which RasterMatches compares with the raster's pixels.
 */
#include "fuzz/checking_surface.h"

#include "fuzz/require.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pixmora::fuzz {
namespace {

constexpr int kWidth = RasterSurface::kWidth;
constexpr int kHeight = RasterSurface::kHeight;

// The index of the pixel whose unit square contains (x, y), found in double
// precision, where every float is exact; nothing for a point off the area.
std::optional<std::size_t> PixelIndex(float x, float y)
{
    // Floor rather than a cast: -0.5 becomes column -1 and is rejected, where truncation would
    // make it 0.
    const double column = std::floor(static_cast<double>(x));
    const double row = std::floor(static_cast<double>(y));
    // Negated as a whole so that not-a-number, which fails every comparison, is turned away before
    // the casts below.
    if (!(column >= 0.0 && column < kWidth && row >= 0.0 && row < kHeight)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(row) * kWidth + static_cast<std::size_t>(column);
}

} // namespace

CheckingSurface::CheckingSurface(RasterSurface& raster)
    : raster_(raster), expected_(raster.Pixels())
{
}

float CheckingSurface::ScaleHeight() const
{
    Expect(Step::ScaleHeight);
    next_ = Step::ForeColor;
    const float height = raster_.ScaleHeight();
    Require(height == static_cast<float>(kHeight), "ScaleHeight is not 300");
    return height;
}

Color CheckingSurface::ForeColor() const
{
    Expect(Step::ForeColor);
    next_ = Step::PSet;
    return raster_.ForeColor();
}

void CheckingSurface::SetForeColor(Color color)
{
    Require(!drawing_, "the engine changed ForeColor while drawing");
    raster_.SetForeColor(color);
}

void CheckingSurface::SetBackColor(Color color)
{
    Require(!drawing_, "the engine changed BackColor while drawing");
    raster_.SetBackColor(color);
    // A new background colour is expected to wipe the whole area, drawn pixels included.
    std::fill(expected_.begin(), expected_.end(), color);
}

void CheckingSurface::PSet(float x, float y, Color color)
{
    Expect(Step::PSet);
    next_ = Step::ScaleHeight;
    Require(color == raster_.ForeColor(), "PSet in a colour other than ForeColor");
    // Points off the area count too, though they leave expected_ unchanged.
    ++psetCount_;
    if (const auto index = PixelIndex(x, y)) {
        expected_[*index] = color;
    }
    raster_.PSet(x, y, color);
}

void CheckingSurface::Cls()
{
    Require(!drawing_, "the engine cleared the area while drawing");
    raster_.Cls();
    std::fill(expected_.begin(), expected_.end(), raster_.BackColor());
}

void CheckingSurface::BeginLine()
{
    drawing_ = true;
    next_ = Step::ScaleHeight;
    callCount_ = 0;
    psetCount_ = 0;
}

void CheckingSurface::EndLine()
{
    Require(next_ == Step::ScaleHeight, "a pixel was read for but never set");
    drawing_ = false;
}

bool CheckingSurface::RasterMatches() const
{
    return raster_.Pixels() == expected_;
}

void CheckingSurface::Expect(Step step) const
{
    Require(drawing_, "the engine used the area outside DrawLine");
    Require(next_ == step, "a pixel's calls are not ScaleHeight, ForeColor, PSet in that order");
    // Three calls make one pixel, so a line of 5 pixels ends with 15 here and 5 in psetCount_.
    ++callCount_;
}

} // namespace pixmora::fuzz
