#pragma once

#include "tests/support/engine/line_settings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pixmora::guide {

// One pixel the engine set, with the drawing state as the engine left it
// when it set the pixel: the current point and the DDA's step counter.
struct PixelStep
{
    std::int64_t x = 0; // line x: the column
    std::int64_t y = 0; // line y: ScaleHeight - row, upwards from the bottom edge
    double curX = 0.0;
    std::int64_t curY = 0;
    std::int64_t stepNo = 0;
};

// What one Draw of a line did, as the engine itself did it: every pixel in
// the order it was set, the messages it showed and the working values of the
// line.
struct ExampleRun
{
    LineSettings line;
    std::vector<PixelStep> pixels;
    std::vector<std::string> prompts;
    // How many pixels were set before the first message.
    std::size_t pixelsBeforeFirstPrompt = 0;
    double dx = 0.0;
    std::int64_t dy = 0;
    double m = 0.0;
};

// Draws `line` with the engine on a 400 x 300 area called through the
// drawing surface interface, from a drawing state as fresh as at start.
ExampleRun RunExample(const LineSettings& line);

} // namespace pixmora::guide
