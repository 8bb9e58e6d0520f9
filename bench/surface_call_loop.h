#pragma once

#include "bench/pset_call.h"
#include "surface/raster_surface.h"
#include "surface/surface.h"

#include <vector>

namespace pixmora::bench {

// What the drawing rules alone cost: for every recorded pixel, the three calls
// the engine must make through the Surface interface (ScaleHeight, ForeColor,
// PSet) on the in-memory area, and nothing else. Shows how much of the
// engine's time per pixel no change to the engine can take away.
class SurfaceCallLoop
{
public:
    explicit SurfaceCallLoop(std::vector<PSetCall> calls);

    void Run();

    const std::vector<Color>& Pixels() const { return area_.Pixels(); }

private:
    std::vector<PSetCall> calls_;
    RasterSurface area_;
    Surface* surface_; // hidden from the optimiser, so that every call stays virtual
};

} // namespace pixmora::bench
