#pragma once

#include "engine/drawing_state.h"
#include "engine/line_draw.h"
#include "surface/raster_surface.h"
#include "tests/engine/line_point.h"
#include "tests/support/message_recorder.h"
#include "tests/support/recording_surface.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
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

    // Sets the end points, width 1, and the given method.
    static void SetLine(NumberOrText x0, NumberOrText y0, NumberOrText x1, std::int16_t y1,
                        std::string algoCode = "A3");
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
