#pragma once

#include "engine/drawing_state.h"
#include "engine/line_draw.h"
#include "surface/raster_surface.h"
#include "tests/engine/line_point.h"
#include "tests/support/engine/line_settings.h"
#include "tests/support/standins/message_recorder.h"
#include "tests/support/standins/recording_surface.h"

#include <gtest/gtest.h>
#include <vector>

namespace pixmora {

// A fresh, zero-filled drawing state and a bound drawing area that records
// every call and forwards it into an in-memory raster, with a message
// recorder in place of the message box.
class DrawingFixture : public ::testing::Test
{
protected:
    // The drawing colour the tests draw in, so that a pixel set in it stands
    // out from the light grey background and from the default black.
    static constexpr Color kInk = RGB(0x12, 0x34, 0x56);

    DrawingFixture();

    static DrawingState& State() { return modGlobals::drawingState; }

    // The pixels handed to PSet, in order, in line coordinates (x, 300 - row).
    std::vector<LinePoint> PlottedPoints() const;
    // The pixels of the raster that hold the drawing colour, in line
    // coordinates, sorted.
    std::vector<LinePoint> InkedPixels() const;

    RasterSurface raster_;
    RecordingSurface surface_{raster_};
    MessageRecorder messages_;
    modLineDraw::Binding binding_{surface_, messages_};
};

} // namespace pixmora
