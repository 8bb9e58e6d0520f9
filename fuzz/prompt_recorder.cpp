#include "fuzz/prompt_recorder.h"

#include "fuzz/require.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

namespace pixmora::fuzz {
namespace {

// Spelt out here rather than taken from the engine, so that a changed text is
// found too.
constexpr std::array<std::pair<std::string_view, Prompt>, 5> kKnownPrompts{{
    {"Value of m < 0 or > 1\rMay Not Work Properly!!!", Prompt::SlopeWarning},
    {"Invalid Line Width", Prompt::InvalidLineWidth},
    {"X0 must be a number from -32768 to 32767", Prompt::X0NotANumber},
    {"Y0 must be a number from -32768 to 32767", Prompt::Y0NotANumber},
    {"X1 must be a number from -32768 to 32767", Prompt::X1NotANumber},
}};

} // namespace

void PromptRecorder::Show(const std::string& prompt)
{
    for (const auto& [text, kind] : kKnownPrompts) {
        if (prompt == text) {
            shown_.push_back({kind, surface_.CallCount()});
            return;
        }
    }
    std::fprintf(stderr, "prompt: \"%s\"\n", prompt.c_str());
    Fail("the engine showed an unknown prompt");
}

} // namespace pixmora::fuzz
