#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pixmora::guide {

// The guide's generated parts: each lies between the lines
//   <!-- generated: NAME begin -->
//   <!-- generated: NAME end -->
// and everything outside them is written by hand.

// The names of the generated parts of `text`, in order.
std::vector<std::string> BlockNames(std::string_view text);
// What lies between the two lines of part `name`, or nothing when `text`
// has no such part.
std::optional<std::string> BlockContent(std::string_view text, std::string_view name);
// Replaces the content of part `name` in `text`; thrown out when the part is
// missing.
void ReplaceBlock(std::string& text, std::string_view name, std::string_view content);

} // namespace pixmora::guide
