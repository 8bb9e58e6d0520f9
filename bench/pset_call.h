#pragma once

#include "surface/color.h"

namespace pixmora::bench {

// One call of Surface::PSet, as the engine made it.
struct PSetCall
{
    float x;
    float y;
    Color color;
};

} // namespace pixmora::bench
