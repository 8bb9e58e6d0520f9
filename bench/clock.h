#pragma once

#include <chrono>

namespace pixmora::bench {

// The clock every benchmark times with.
using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

} // namespace pixmora::bench
