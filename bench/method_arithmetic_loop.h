#pragma once

#include "surface/color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pixmora::bench {

// The second floor of the engine's cost per pixel: the arithmetic a method
// needs for a line and nothing else. It walks the columns, computes each y by
// the method's own rule with the engine's rounding, adds the primitive's
// pixels, converts every coordinate to single precision, maps it to a row and
// checks it against the area before it stores the pixel into a plain
// 400 x 300 buffer. No drawing state is written and no surface is called;
// the method and the primitive are picked once per line.
class MethodArithmeticLoop
{
public:
    struct Line
    {
        double x0 = 0.0;
        double y0 = 0.0;
        double x1 = 0.0;
        std::int16_t y1 = 0;
        std::string algoCode; // "A1", "A2" or "A3"
        std::int16_t lineWidth = 1;
        std::string primCode; // "P1" or "P2", used when lineWidth > 1
    };

    explicit MethodArithmeticLoop(Line line);

    void Run();

    // Row after row, like RasterSurface::Pixels, starting light grey; the
    // pixels are black, the in-memory area's first drawing colour.
    const std::vector<Color>& Pixels() const { return pixels_; }

private:
    enum class Method
    {
        Simple,
        DDA,
        Bresenham
    };
    enum class Shape
    {
        Centre,
        Run,
        Pen
    };

    static Method MethodOf(const std::string& algoCode);
    template <Shape shape> void Walk();
    template <Shape shape> void Plot(double x, std::int64_t y);
    void Store(double x, std::int64_t y);

    Line line_;
    Method method_;
    Shape shape_;
    bool verticalRun_;
    std::int64_t plusCount_;
    std::int64_t minusCount_;
    std::vector<Color> pixels_;
};

} // namespace pixmora::bench
