/*
 * Walks a line column by column and stores its pixels in a plain buffer. The constructor settles
 * method, shape and pixel counts; Run picks the Walk for the shape, Walk computes each y and hands
 * it to Plot, and Plot sends the centre and its neighbours to Store, which clips and writes. The
 * buffer is not cleared between runs.
 */
#include "bench/method_arithmetic_loop.h"

#include "engine/rounding.h"
#include "surface/raster_surface.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace pixmora::bench {
namespace {

constexpr int kWidth = RasterSurface::kWidth;
constexpr int kHeight = RasterSurface::kHeight;

} // namespace

MethodArithmeticLoop::Method MethodArithmeticLoop::MethodOf(const std::string& algoCode)
{
    if (algoCode == "A1") {
        return Method::Simple;
    }
    if (algoCode == "A2") {
        return Method::DDA;
    }
    if (algoCode == "A3") {
        return Method::Bresenham;
    }
    throw std::invalid_argument("MethodArithmeticLoop: no method " + algoCode);
}

// method_ is read from line_, which works because line_ is declared first. An unknown method code
// throws here.
MethodArithmeticLoop::MethodArithmeticLoop(Line line)
    : line_(std::move(line)), method_(MethodOf(line_.algoCode)), shape_(Shape::Centre),
      verticalRun_(false), plusCount_(0), minusCount_(0),
      pixels_(std::size_t{kWidth} * kHeight, kLightGrey)
{
    if (line_.lineWidth > 1) {
        shape_ = line_.primCode == "P2" ? Shape::Pen : Shape::Run;
    }
    // When x0 equals x1 and the rounded height is 0, this is 0/0, a NaN, which fails both
    // comparisons and leaves the run horizontal.
    const double slope =
        static_cast<double>(RoundToInt64(line_.y1 - line_.y0)) / (line_.x1 - line_.x0);
    verticalRun_ = slope >= 0.0 && slope <= 1.0;
    plusCount_ = RoundToInt64((line_.lineWidth - 1) / 2.0);
    // The remainder goes below, so centre, plus and minus add up to lineWidth however a half is
    // rounded: width 15 gives 1 + 7 + 7.
    minusCount_ = line_.lineWidth - 1 - plusCount_;
}

void MethodArithmeticLoop::Run()
{
    // The shape becomes a template argument, so Plot need not test it for each pixel.
    switch (shape_) {
    case Shape::Centre:
        Walk<Shape::Centre>();
        break;
    case Shape::Run:
        Walk<Shape::Run>();
        break;
    case Shape::Pen:
        Walk<Shape::Pen>();
        break;
    }
}

// The columns of the line and the y of each, by the method's rule, starting
// with the start point; the Simple method visits the first column twice, as
// the engine does.
template <MethodArithmeticLoop::Shape shape> void MethodArithmeticLoop::Walk()
{
    const double x0 = line_.x0;
    const double y0 = line_.y0;
    const double x1 = line_.x1;
    const double dx = x1 - x0;
    const std::int64_t dy = RoundToInt64(line_.y1 - y0);
    const double m = static_cast<double>(dy) / dx;
    std::int64_t y = RoundToInt64(y0);
    // If x1 lies left of x0, no loop below runs and this is the only point plotted.
    Plot<shape>(x0, y);
    switch (method_) {
    case Method::Simple:
        for (double column = x0; column <= x1; column += 1.0) {
            const double offset = column - x0;
            // The first column takes y0 directly: with x0 equal to x1, m is infinite or NaN, and m
            // * 0 would be NaN.
            Plot<shape>(column, RoundToInt64(offset == 0.0 ? y0 : m * offset + y0));
        }
        break;
    case Method::DDA: {
        std::int64_t stepNo = 1;
        for (double column = x0 + 1.0; column <= x1; column += 1.0) {
            // Multiplying by the step number avoids the error that adding m again and again would
            // build up.
            Plot<shape>(column, RoundToInt64(y0 + static_cast<double>(stepNo) * m));
            ++stepNo;
        }
        break;
    }
    case Method::Bresenham: {
        // y rises by at most 1 per column. For dx 100 and dy 50, p starts at 0, so y rises and p
        // becomes -100; the next column only brings p back to 0, so y rises every second column.
        std::int64_t p = RoundToInt64(2.0 * static_cast<double>(dy) - dx);
        for (double column = x0 + 1.0; column <= x1; column += 1.0) {
            if (p < 0) {
                p += 2 * dy;
            } else {
                y += 1;
                p = RoundToInt64(static_cast<double>(p) + 2.0 * (static_cast<double>(dy) - dx));
            }
            Plot<shape>(column, y);
        }
        break;
    }
    }
}

// The centre, then the primitive's pixels in the engine's order.
template <MethodArithmeticLoop::Shape shape>
void MethodArithmeticLoop::Plot(double x, std::int64_t y)
{
    Store(x, y);
    if constexpr (shape == Shape::Run) {
        if (verticalRun_) {
            for (std::int64_t i = 0; i < plusCount_; ++i) {
                Store(x, y + i + 1);
            }
            for (std::int64_t j = 0; j < minusCount_; ++j) {
                Store(x, y - j - 1);
            }
        } else {
            for (std::int64_t i = 0; i < plusCount_; ++i) {
                Store(x + static_cast<double>(i + 1), y);
            }
            for (std::int64_t j = 0; j < minusCount_; ++j) {
                Store(x - static_cast<double>(j + 1), y);
            }
        }
    } else if constexpr (shape == Shape::Pen) {
        // The pen is a block of 3 x 3 pixels whatever the line width.
        Store(x - 1, y);
        Store(x + 1, y);
        Store(x, y + 1);
        Store(x, y - 1);
        Store(x - 1, y + 1);
        Store(x - 1, y - 1);
        Store(x + 1, y + 1);
        Store(x + 1, y - 1);
    }
}

// Line point (x, y) to column x, row 300 - y, in single precision, stored
// when it lies inside the area.
void MethodArithmeticLoop::Store(double x, std::int64_t y)
{
    const float column = static_cast<float>(x);
    const float row = static_cast<float>(kHeight) - static_cast<float>(y);
    // Checked before the conversion to int, which is undefined for floats out of its range. y =
    // 300 is row 0 and y = 1 row 299, while y = 0 falls outside.
    if (column >= 0.0f && column < static_cast<float>(kWidth) && row >= 0.0f &&
        row < static_cast<float>(kHeight)) {
        const int cell = static_cast<int>(row) * kWidth + static_cast<int>(column);
        pixels_[static_cast<std::size_t>(cell)] = kBlack;
    }
}

} // namespace pixmora::bench
