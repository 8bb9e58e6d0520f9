#pragma once

#include <ostream>
#include <string>

namespace pixmora {

// A method or primitive code for a table of cases, and the test name it goes by.
struct CodeCase
{
    std::string name;
    std::string code;
};

inline void PrintTo(const CodeCase& codeCase, std::ostream* out)
{
    *out << '"' << codeCase.code << '"';
}

} // namespace pixmora
