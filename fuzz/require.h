#pragma once

#include <cstdio>
#include <cstdlib>

namespace pixmora::fuzz {

// Stops the fuzzer on a broken rule: libFuzzer keeps the input that did it.
[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "\n*** %s\n", what);
    std::abort();
}

inline void Require(bool holds, const char* what)
{
    if (!holds) {
        Fail(what);
    }
}

} // namespace pixmora::fuzz
