#pragma once

#include <string>

namespace pixmora {

// The engine's prompts as the program shows them, spelt out here rather than
// taken from the engine, so that a changed text fails the tests too.
inline const std::string kSlopeWarning = "Value of m < 0 or > 1\rMay Not Work Properly!!!";
inline const std::string kInvalidLineWidth = "Invalid Line Width";

} // namespace pixmora
