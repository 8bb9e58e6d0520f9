#pragma once

#include "surface/raster_surface.h"
#include "surface/surface.h"

namespace pixmora::modLineDraw {

// A drawing area that shows its raster on screen, seen the way the engine
// draws into it: ScaleHeight and ForeColor are the raster's, read inline, and
// so is PSet while a repaint is pending. The first PSet after a repaint goes
// to the area itself, which asks for the next one; so the area asks for its
// repaints exactly as when every PSet reached it.
class ShownRaster
{
public:
    ShownRaster(Surface& picArea, RasterSurface& raster, const bool& repaintPending)
        : picArea_(picArea), raster_(raster), repaintPending_(repaintPending)
    {
    }

    float ScaleHeight() const { return raster_.ScaleHeight(); }
    Color ForeColor() const { return raster_.ForeColor(); }
    void PSet(float x, float y, Color color)
    {
        if (repaintPending_) {
            raster_.PSet(x, y, color);
        } else {
            PSetAskingForRepaint(x, y, color);
        }
    }

private:
    // Out of line, so that the call does not make the column loops, which
    // all contain it, keep their values on the stack.
    [[gnu::noinline]] void PSetAskingForRepaint(float x, float y, Color color)
    {
        picArea_.PSet(x, y, color);
    }

    Surface& picArea_;
    RasterSurface& raster_;
    const bool& repaintPending_;
};

} // namespace pixmora::modLineDraw
