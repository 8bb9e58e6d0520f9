#pragma once

#include "tests/engine/line_point.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace pixmora {

// The points of a walk along a line, written the way the tests state them:
// columns x0, x0 + 1, ... up to x1, and the row of each as a function of its
// step k = column - x0.
std::vector<LinePoint> Walk(double x0, double x1, const std::function<double(std::int64_t)>& y);

// SimpleLine plots its start point once before the walk and again as the
// walk's first column.
std::vector<LinePoint> StartTwice(std::vector<LinePoint> points);

} // namespace pixmora
