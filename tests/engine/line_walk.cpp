/*
 * Builds expected point lists for comparison with plotted lines.
 */
#include "tests/engine/line_walk.h"

namespace pixmora {

std::vector<LinePoint> Walk(double x0, double x1, const std::function<double(std::int64_t)>& y)
{
    std::vector<LinePoint> points;
    // Counting k from zero avoids a running sum; x0 equal to x1 gives one point, x0 above x1 none.
    for (std::int64_t k = 0; x0 + static_cast<double>(k) <= x1; ++k) {
        points.push_back({x0 + static_cast<double>(k), y(k)});
    }
    return points;
}

std::vector<LinePoint> StartTwice(std::vector<LinePoint> points)
{
    if (!points.empty()) {
        points.insert(points.begin(), points.front());
    }
    return points;
}

} // namespace pixmora
