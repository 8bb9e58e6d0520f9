#pragma once

#include <map>
#include <string>

namespace pixmora::guide {

// The generated parts of the guide's prose that give values halfway between
// two whole numbers and what the program makes of them, by name. Each comes
// from the program's own runs: the rows the engine set for a line, the Y1 the
// line data dialog reads from its box.
std::map<std::string, std::string> HalfwayParts();

} // namespace pixmora::guide
