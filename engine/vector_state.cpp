#include "engine/vector_state.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <cstdint>
#endif

namespace pixmora {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

namespace {

// vzeroupper is an invalid instruction on a processor without AVX, or where
// the system does not keep the AVX state; the check asks for both. It asks
// the processor itself, at the first line, and not at the program's start as
// the compiler's own check would: in a virtual machine every question to the
// processor stops the machine for a while.
bool AskForAvx()
{
    constexpr unsigned kOsxsave = 1u << 27;
    constexpr unsigned kAvx = 1u << 28;
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0 ||
        (ecx & (kOsxsave | kAvx)) != (kOsxsave | kAvx)) {
        return false;
    }
    // The system keeps the SSE and AVX halves of the registers (XCR0 bits 1 and 2).
    unsigned xcr0Low = 0;
    unsigned xcr0High = 0;
    asm volatile("xgetbv" : "=a"(xcr0Low), "=d"(xcr0High) : "c"(0));
    return (xcr0Low & 0x6u) == 0x6u;
}

bool HasAvx()
{
    static const bool hasAvx = AskForAvx();
    return hasAvx;
}

} // namespace

void ClearUpperVectorState()
{
    if (HasAvx()) {
        // The whole of every vector register is named clobbered, so that no
        // wider value a compiler keeps in one can be cut in half.
        asm volatile("vzeroupper"
                     :
                     :
                     : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8",
                       "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
    }
}

#else

void ClearUpperVectorState() {}

#endif

} // namespace pixmora
