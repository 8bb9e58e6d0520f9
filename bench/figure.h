#pragma once

#include <string>
#include <vector>

namespace pixmora::bench {

// A counter of one benchmark, run by this program (`program` empty) or by the
// benchmark program named, whose counters this one was given.
struct CounterOf
{
    std::string benchmark;
    std::string counter;
    std::string program;
};

// One row of the benchmark table: a counter of one benchmark beside the same
// counter of its floor, the benchmark of the same name with "/floor" appended,
// measured in the same run; or beside a floor that is the sum of the counters
// in `floorParts`.
struct Figure
{
    // What the figure must reach.
    enum class TargetKind
    {
        RatioAtMost, // figure / floor <= limit
        ValueBelow,  // figure < limit, in the figure's unit
        None,        // shown for reference only
    };

    std::string benchmark; // name the benchmark was registered under
    std::string counter;   // the counter that holds the figure, in `unit`
    std::string label;     // what the row shows
    std::string unit;
    TargetKind targetKind = TargetKind::RatioAtMost;
    double targetLimit = 0.0;
    std::vector<CounterOf> floorParts = {};
};

// The name of the benchmark that measures the floor of `benchmark`.
inline std::string FloorOf(const std::string& benchmark)
{
    return benchmark + "/floor";
}

} // namespace pixmora::bench
