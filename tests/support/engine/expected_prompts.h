#pragma once

#include <string>

namespace pixmora {

// The engine's prompts as the program shows them, spelt out here rather than
// taken from the engine, so that a changed text fails the tests and fuzzers too.
inline const std::string kSlopeWarning = "Value of m < 0 or > 1\rMay Not Work Properly!!!";
inline const std::string kInvalidLineWidth = "Invalid Line Width";
// A point field that does not read as a number from -32768 to 32767.
inline const std::string kX0NotANumber = "X0 must be a number from -32768 to 32767";
inline const std::string kY0NotANumber = "Y0 must be a number from -32768 to 32767";
inline const std::string kX1NotANumber = "X1 must be a number from -32768 to 32767";

} // namespace pixmora
