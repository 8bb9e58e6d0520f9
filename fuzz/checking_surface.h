#pragma once

#include "surface/raster_surface.h"
#include "surface/surface.h"

#include <cstddef>
#include <vector>

namespace pixmora::fuzz {

// The drawing area the engine draws into under the fuzzer. It passes every
// call on to a RasterSurface and keeps its own picture of what the raster must
// then hold: the pixel containing each PSet that lies inside the area takes
// its colour, and no other pixel changes. While a line is drawn it also holds
// the engine to the order of the calls for each pixel (ScaleHeight, then
// ForeColor, then PSet in that colour) and lets nothing recolour or clear the
// area.
class CheckingSurface : public Surface
{
public:
    explicit CheckingSurface(RasterSurface& raster);

    float ScaleHeight() const override;
    Color ForeColor() const override;
    void SetForeColor(Color color) override;
    void SetBackColor(Color color) override;
    void PSet(float x, float y, Color color) override;
    void Cls() override;

    // Brackets the drawing of one line; the counts start again at each line.
    void BeginLine();
    void EndLine();
    std::size_t PSetCount() const { return psetCount_; }
    // Every call the engine made during the line, reads included.
    std::size_t CallCount() const { return callCount_; }

    // Whether the raster holds exactly the picture the calls so far ask for.
    bool RasterMatches() const;

private:
    enum class Step
    {
        ScaleHeight,
        ForeColor,
        PSet
    };
    void Expect(Step step) const;

    RasterSurface& raster_;
    std::vector<Color> expected_;
    bool drawing_ = false;
    // The engine's reads are const calls; what they record is bookkeeping.
    mutable Step next_ = Step::ScaleHeight;
    mutable std::size_t callCount_ = 0;
    std::size_t psetCount_ = 0;
};

} // namespace pixmora::fuzz
