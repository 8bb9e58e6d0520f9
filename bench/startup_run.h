#pragma once

#include <string>

namespace pixmora::bench {

// One start of a program that prints the steady clock once its window has
// been painted, and again once its start has settled (see FirstPaintExit), and
// then ends.
struct StartupRun
{
    double seconds = 0.0;        // from just before the start to the first paint
    double settledSeconds = 0.0; // from just before the start until it settled
    double peakRssMiB = 0.0;     // the largest resident set of the whole run
    std::string error;           // empty when the run went as it should
};

// Starts `program` without arguments and with this process's environment,
// waits for it to end and reads its clock and its peak resident memory.
StartupRun RunUntilFirstPaint(const std::string& program);

} // namespace pixmora::bench
