#pragma once

#include <ostream>

namespace pixmora {

// A point in line coordinates: x to the right, y upwards from the bottom edge.
struct LinePoint
{
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const LinePoint&, const LinePoint&) = default;
    friend auto operator<=>(const LinePoint&, const LinePoint&) = default;
    friend std::ostream& operator<<(std::ostream& out, const LinePoint& point)
    {
        return out << '(' << point.x << ", " << point.y << ')';
    }
};

} // namespace pixmora
