#pragma once

#include "surface/color.h"

namespace pixmora {

// The drawing area the engine plots into and the main window clears and
// recolours. Columns run left to right and rows top to bottom from (0,0), the
// top-left pixel. Nothing here fails or reports: a pixel outside the area is
// simply not set.
class Surface
{
public:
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
};

} // namespace pixmora
