/*
 * Asks the processor at run time whether it has the instructions for a given kind of arithmetic;
 * on anything but x86 only Plain passes.
 */
#include "engine/render/vector_arithmetic.h"

namespace kerfu {

bool ProcessorRuns(VectorArithmetic arithmetic) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    switch (arithmetic) {
        case VectorArithmetic::Plain: return true;
        case VectorArithmetic::Sse2: return __builtin_cpu_supports("sse2");
        case VectorArithmetic::Avx2: return __builtin_cpu_supports("avx2");
        case VectorArithmetic::Avx512:
            // AVX-512F alone lacks the arithmetic on single bytes and 16-bit values, which
            // AVX-512BW adds.
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    }
    return false;
#else
    return arithmetic == VectorArithmetic::Plain;
#endif
}

}  // namespace kerfu
