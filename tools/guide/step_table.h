#pragma once

#include "tools/guide/example_run.h"

#include <cstddef>
#include <string>

namespace pixmora::guide {

// The table of a line's steps as a textbook gives it for the method that
// drew it: one row for each point the method plotted, the start point first,
// with the value the method rounds (the simple algorithm's y = m x + b, the
// DDA's running y) or its decision value (Bresenham's P). Thrown out with a
// message when the engine's pixels do not follow from those values.
std::string StepTable(const ExampleRun& run);

// The exact y the simple algorithm rounds at step `index` of its run, the
// start point first: m × (x − X0) + Y0.
double SimpleValue(const ExampleRun& run, std::size_t index);

// Number text as the guide writes it: the shortest decimal that reads back
// as the value.
std::string NumberText(double value);

} // namespace pixmora::guide
