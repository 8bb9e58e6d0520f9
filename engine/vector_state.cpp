#include "engine/vector_state.h"

namespace pixmora {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

namespace {

// vzeroupper is an invalid instruction on a processor without AVX, or where
// the system does not keep the AVX state; the check asks for both.
bool HasAvx()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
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
