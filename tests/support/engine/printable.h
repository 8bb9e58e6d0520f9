#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace pixmora {

// Text for a report: every byte outside printable ASCII, and the backslash,
// written as \xNN, so that blanks, control characters and non-ASCII bytes of a
// finding can be told apart.
inline std::string Printable(std::string_view text)
{
    std::string printable;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            printable += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            printable += escaped;
        }
    }
    return printable;
}

} // namespace pixmora
