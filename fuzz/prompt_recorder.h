#pragma once

#include "engine/message_box.h"
#include "fuzz/checking_surface.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pixmora::fuzz {

// The messages the engine may show. Any other prompt stops the fuzzer.
enum class Prompt
{
    SlopeWarning,
    InvalidLineWidth,
    X0NotANumber,
    Y0NotANumber,
    X1NotANumber
};

// The message box bound under the fuzzer: records each message, and how many
// drawing area calls the line had made when it was shown.
class PromptRecorder : public MessageBox
{
public:
    struct Shown
    {
        Prompt prompt;
        std::size_t surfaceCallsBefore;
    };

    explicit PromptRecorder(const CheckingSurface& surface) : surface_(surface) {}

    void Show(const std::string& prompt) override;

    void Clear() { shown_.clear(); }
    const std::vector<Shown>& Messages() const { return shown_; }

private:
    const CheckingSurface& surface_;
    std::vector<Shown> shown_;
};

} // namespace pixmora::fuzz
