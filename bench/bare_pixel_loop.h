#pragma once

#include "bench/pset_call.h"
#include "surface/color.h"

#include <vector>

namespace pixmora::bench {

// The floor of the engine's cost per pixel: a recorded pixel sequence written
// into a plain 400 x 300 buffer, with the bounds check and the mapping from
// coordinates to cells that the in-memory drawing area applies, and nothing
// else: no state, no rounding, no calls through the drawing area.
class BarePixelLoop
{
public:
    explicit BarePixelLoop(std::vector<PSetCall> calls);

    void Run();

    // Row after row, like RasterSurface::Pixels, starting light grey.
    const std::vector<Color>& Pixels() const { return pixels_; }

private:
    std::vector<PSetCall> calls_;
    std::vector<Color> pixels_;
};

} // namespace pixmora::bench
