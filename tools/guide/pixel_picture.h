#pragma once

#include "tools/guide/example_run.h"

#include <QImage>

namespace pixmora::guide {

// An enlarged picture of the pixels a line set: each pixel a square of the
// grid, in a small window around the line, with the line coordinates of
// every column and row beside it. The cells inside the 400 x 300 drawing area
// are its light grey, those outside it white; the area's edge is a blue line.
// A pixel set inside the area is black; one set outside it, which the program
// hands to the area but nobody sees, is a black frame.
QImage PixelPicture(const ExampleRun& run);

} // namespace pixmora::guide
