/*
 * Replays recorded pixels in order on an in-memory area, through a pointer whose target the
 * compiler cannot assume.
 */
#include "bench/surface_call_loop.h"

#include <benchmark/benchmark.h>
#include <utility>

namespace pixmora::bench {

SurfaceCallLoop::SurfaceCallLoop(std::vector<PSetCall> calls)
    : calls_(std::move(calls)), surface_(&area_)
{
    benchmark::DoNotOptimize(surface_);
}

void SurfaceCallLoop::Run()
{
    for (const PSetCall& call : calls_) {
        float scaleHeight = surface_->ScaleHeight();
        Color color = surface_->ForeColor();
        // Keeps the otherwise unused reads from being optimised away.
        benchmark::DoNotOptimize(scaleHeight);
        benchmark::DoNotOptimize(color);
        surface_->PSet(call.x, call.y, call.color);
    }
}

} // namespace pixmora::bench
