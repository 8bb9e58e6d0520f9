#pragma once

#include "surface/surface.h"
#include "tests/support/surface_call.h"

#include <vector>

namespace pixmora {

// A drawing area that records every call made on it, in order. On its own it
// is 300 pixels high and keeps its colours; given a target, it also forwards
// every call there and answers with the target's values, so that a test can
// check both the calls and the pixels they set.
class RecordingSurface : public Surface
{
public:
    RecordingSurface() = default;
    explicit RecordingSurface(Surface& target) : target_(&target) {}

    float ScaleHeight() const override;
    Color ForeColor() const override;
    void SetForeColor(Color color) override;
    void SetBackColor(Color color) override;
    void PSet(float x, float y, Color color) override;
    void Cls() override;

    const std::vector<SurfaceCall>& Calls() const { return calls_; }
    // Only the PSet calls, in order.
    std::vector<SurfaceCall> PSets() const;
    void ClearCalls() { calls_.clear(); }

private:
    Surface* target_ = nullptr;
    Color foreColor_ = kBlack;
    // Reads are calls too, and the interface makes them const.
    mutable std::vector<SurfaceCall> calls_;
};

} // namespace pixmora
