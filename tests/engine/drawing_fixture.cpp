/*
 * Gives each test a zeroed global state and an empty call record, and turns surface rows back into
 * line rows.
 */
#include "tests/engine/drawing_fixture.h"

#include <algorithm>

namespace pixmora {

DrawingFixture::DrawingFixture()
{
    modGlobals::drawingState = DrawingState{};
    surface_.SetForeColor(kInk);
    // Setting the ink is itself a recorded call, which tests that expect no calls would otherwise
    // see.
    surface_.ClearCalls();
}

std::vector<LinePoint> DrawingFixture::PlottedPoints() const
{
    std::vector<LinePoint> points;
    for (const SurfaceCall& call : surface_.PSets()) {
        // The inverse of the engine's mapping: row 200 is line row 100.
        points.push_back({call.x, 300.0 - static_cast<double>(call.y)});
    }
    return points;
}

std::vector<LinePoint> DrawingFixture::InkedPixels() const
{
    std::vector<LinePoint> points;
    for (int row = 0; row < RasterSurface::kHeight; ++row) {
        for (int column = 0; column < RasterSurface::kWidth; ++column) {
            if (raster_.Pixel(column, row) == kInk) {
                points.push_back({static_cast<double>(column), 300.0 - row});
            }
        }
    }
    std::sort(points.begin(), points.end());
    return points;
}

} // namespace pixmora
