#pragma once

#include "bench/pset_call.h"
#include "surface/raster_surface.h"
#include "surface/surface.h"

#include <vector>

namespace pixmora::bench {

// A drawing area that only writes down the PSet calls it receives, answering
// ScaleHeight and ForeColor like the in-memory area does. Used once per line,
// outside the timing, to count the pixels and to record their sequence.
class PSetRecorder : public Surface
{
public:
    float ScaleHeight() const override { return static_cast<float>(RasterSurface::kHeight); }
    Color ForeColor() const override { return foreColor_; }
    void SetForeColor(Color color) override { foreColor_ = color; }
    void SetBackColor(Color) override {}
    void PSet(float x, float y, Color color) override { calls_.push_back({x, y, color}); }
    void Cls() override {}

    const std::vector<PSetCall>& Calls() const { return calls_; }

private:
    Color foreColor_ = kBlack;
    std::vector<PSetCall> calls_;
};

} // namespace pixmora::bench
