/*
 * Records drawing calls and passes them on to a target if there is one. Each method of the
 * interface goes through Record, which alone applies the keep mode, while PSet does its own
 * counting so that the count holds in every mode. Without a target, the reads answer from
 * foreColor_ and a fixed height.
 */
#include "tests/support/standins/recording_surface.h"

#include <algorithm>
#include <iterator>

namespace pixmora {

float RecordingSurface::ScaleHeight() const
{
    Record(SurfaceCall::ReadScaleHeight());
    return target_ != nullptr ? target_->ScaleHeight() : 300.0f;
}

Color RecordingSurface::ForeColor() const
{
    // The colour is fetched before the call is recorded, because the record carries the value
    // returned.
    const Color color = target_ != nullptr ? target_->ForeColor() : foreColor_;
    Record(SurfaceCall::ReadForeColor(color));
    return color;
}

void RecordingSurface::SetForeColor(Color color)
{
    Record({SurfaceCall::Kind::SetForeColor, 0.0f, 0.0f, color});
    foreColor_ = color;
    if (target_ != nullptr) {
        target_->SetForeColor(color);
    }
}

void RecordingSurface::SetBackColor(Color color)
{
    Record({SurfaceCall::Kind::SetBackColor, 0.0f, 0.0f, color});
    if (target_ != nullptr) {
        target_->SetBackColor(color);
    }
}

void RecordingSurface::PSet(float x, float y, Color color)
{
    ++psetCount_;
    Record(SurfaceCall::PSetAt(x, y, color));
    if (target_ != nullptr) {
        target_->PSet(x, y, color);
    }
    if (onPSet_) {
        onPSet_(x, y);
    }
}

void RecordingSurface::Cls()
{
    Record({SurfaceCall::Kind::Cls, 0.0f, 0.0f, 0});
    if (target_ != nullptr) {
        target_->Cls();
    }
}

std::vector<SurfaceCall> RecordingSurface::PSets() const
{
    // This filters what was kept, so with Keep::Count the result is empty even when PSetCount() is
    // above zero.
    std::vector<SurfaceCall> psets;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(psets),
                 [](const SurfaceCall& call) { return call.kind == SurfaceCall::Kind::PSet; });
    return psets;
}

void RecordingSurface::ClearCalls()
{
    calls_.clear();
    psetCount_ = 0;
}

void RecordingSurface::Record(const SurfaceCall& call) const
{
    // A ForeColor read, a PSet and a Cls leave three entries with Keep::EveryCall, one with
    // Keep::PSets and none with Keep::Count.
    const bool kept =
        keep_ == Keep::EveryCall || (keep_ == Keep::PSets && call.kind == SurfaceCall::Kind::PSet);
    if (kept) {
        calls_.push_back(call);
    }
}

} // namespace pixmora
