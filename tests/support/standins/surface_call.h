#pragma once

#include "surface/color.h"

#include <ostream>
#include <vector>

namespace pixmora {

// One call a drawing procedure made on the drawing area, as a recording
// surface saw it. Coordinates and colour are those passed or returned.
struct SurfaceCall
{
    enum class Kind
    {
        ScaleHeight,
        ForeColor,
        SetForeColor,
        SetBackColor,
        PSet,
        Cls
    };

    Kind kind = Kind::PSet;
    float x = 0.0f;
    float y = 0.0f;
    Color color = 0;

    static SurfaceCall ReadScaleHeight() { return {Kind::ScaleHeight, 0.0f, 0.0f, 0}; }
    static SurfaceCall ReadForeColor(Color color) { return {Kind::ForeColor, 0.0f, 0.0f, color}; }
    static SurfaceCall PSetAt(float x, float y, Color color) { return {Kind::PSet, x, y, color}; }

    friend bool operator==(const SurfaceCall&, const SurfaceCall&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SurfaceCall& call);
};

} // namespace pixmora
