#pragma once

#include "surface/color.h"

namespace pixmora {

class RasterSurface;

// The drawing area the engine plots into and the main window clears and
// recolours. Columns run left to right and rows top to bottom from (0,0), the
// top-left pixel. Nothing here fails or reports: a pixel outside the area is
// simply not set.
class Surface
{
public:
    // The in-memory raster behind an area, for the engine to read and set
    // directly: a line's million pixels cost three calls through this
    // interface each otherwise.
    struct DirectAccess
    {
        // The raster whose ScaleHeight, ForeColor and PSet are exactly this
        // area's; null for an area that must be called for every pixel.
        RasterSurface* raster = nullptr;
        // Null, or a flag of the area: while it is false, the area's PSet also
        // asks for a repaint, so the engine then calls PSet through this
        // interface; while it is true, PSet is the raster's alone.
        const bool* repaintPending = nullptr;
    };

    virtual ~Surface() = default;

    // Height of the area in pixels; the engine maps line y to row ScaleHeight - y.
    virtual float ScaleHeight() const = 0;

    virtual Color ForeColor() const = 0;
    // Later pixels take the new colour; pixels already set keep theirs.
    virtual void SetForeColor(Color color) = 0;
    // Fills the whole area with the new colour, erasing the drawing.
    virtual void SetBackColor(Color color) = 0;

    // Sets the pixel that contains (x, y): column floor(x), row floor(y).
    virtual void PSet(float x, float y, Color color) = 0;
    // Fills the whole area with the background colour.
    virtual void Cls() = 0;

    // Asked once, when the engine is bound to the area. Only an area that is
    // nothing but its raster (and a repaint request) names one; any other,
    // such as one that records the calls or changes its colour between
    // pixels, keeps this default and sees every call.
    virtual DirectAccess DirectPixelAccess() { return {}; }
};

} // namespace pixmora
