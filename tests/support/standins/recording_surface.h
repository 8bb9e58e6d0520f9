#pragma once

#include "surface/surface.h"
#include "tests/support/standins/surface_call.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace pixmora {

// A drawing area that records the calls made on it, in order. On its own it
// is 300 pixels high and keeps its colours; given a target, it also forwards
// every call there and answers with the target's values, so that a test can
// check both the calls and the pixels they set.
class RecordingSurface : public Surface
{
public:
    // What the recording keeps.
    enum class Keep
    {
        EveryCall, // every call, the reads included
        PSets,     // only the PSet calls: the pixels of a line, for a replay
        Count,     // only the number of PSet calls: a thick long line makes millions
    };

    explicit RecordingSurface(Keep keep = Keep::EveryCall) : keep_(keep) {}
    explicit RecordingSurface(Surface& target, Keep keep = Keep::EveryCall)
        : target_(&target), keep_(keep)
    {
    }

    float ScaleHeight() const override;
    Color ForeColor() const override;
    void SetForeColor(Color color) override;
    void SetBackColor(Color color) override;
    void PSet(float x, float y, Color color) override;
    void Cls() override;

    // The calls kept, in order.
    const std::vector<SurfaceCall>& Calls() const { return calls_; }
    // Only the PSet calls, in order.
    std::vector<SurfaceCall> PSets() const;
    // The PSet calls since the start or the last ClearCalls, whatever is kept.
    std::size_t PSetCount() const { return psetCount_; }
    void ClearCalls();
    // An action run at every PSet, after it is recorded and forwarded: the
    // guide's examples read the drawing state there, point by point.
    void OnPSet(std::function<void(float x, float y)> action) { onPSet_ = std::move(action); }

private:
    void Record(const SurfaceCall& call) const;

    Surface* target_ = nullptr;
    Keep keep_;
    Color foreColor_ = kBlack;
    // Reads are calls too, and the interface makes them const.
    mutable std::vector<SurfaceCall> calls_;
    std::size_t psetCount_ = 0;
    std::function<void(float, float)> onPSet_;
};

} // namespace pixmora
