// The rows' arithmetic eight pixels at a time. Built with the instructions of AVX2, and run only
// where the processor has them.
#include "engine/render/edge_smoother_rows.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace kerfu::smoothing {
#if defined(__AVX2__)
namespace {

/// For each set of lanes to keep, the lanes kept, one byte each, first to last.
struct KeptLanes {
    // Filled from the lowest byte up: for keep = 0b10100, lanes 2 and 4 stay and the entry is
    // 0x0402. The bytes past the kept ones are zero, so they name lane 0 again.
    uint64_t lanes[256] = {};

    constexpr KeptLanes() {
        for (unsigned keep = 0; keep < 256; ++keep) {
            int count = 0;
            for (int lane = 0; lane < 8; ++lane) {
                if (keep & (1u << lane)) lanes[keep] |= uint64_t(lane) << (8 * count++);
            }
        }
    }
};
constexpr KeptLanes KEPT;

// The operations on eight lanes from which ROW_CODE builds the row code. Comparisons give a plain
// mask with one bit a lane, the first pixel's lowest.
struct Avx2Lanes {
    static constexpr int COUNT = 8;
    static constexpr bool SKIPS_UNMOVED = true;
    // The mask with all eight lanes set, as Equal gives when every lane matches.
    static constexpr unsigned ALL = 255;
    using Ints = __m256i;
    using Floats = __m256;
    struct Weights {
        __m256i outer;
        __m256i inner;
    };

    static Ints Load(const int32_t* at) {
        return _mm256_loadu_si256(reinterpret_cast<const Ints*>(at));
    }
    static void Store(int32_t* at, Ints value) {
        _mm256_storeu_si256(reinterpret_cast<Ints*>(at), value);
    }
    static Ints LoadPixels(const uint8_t* at) {
        return _mm256_loadu_si256(reinterpret_cast<const Ints*>(at));
    }
    static void StorePixels(uint8_t* at, Ints pixels) {
        _mm256_storeu_si256(reinterpret_cast<Ints*>(at), pixels);
    }
    // Each 32-bit lane holds two 16-bit weights, the low half for a pixel's byte 0 and the high
    // half for its byte 2, so swapping 299 and 114 is all that the order of red and blue changes.
    static Weights BrightnessWeights(int redIndex) {
        return {_mm256_set1_epi32(redIndex == 0 ? 299 | (114 << 16) : 114 | (299 << 16)),
                _mm256_set1_epi32(587)};
    }
    // Splits a pixel into bytes 0 and 2 and bytes 1 and 3, each widened to 16 bits for the
    // multiply. The inner weight's high half is zero, so alpha drops out. The weights add up to
    // 1000 and nothing is divided: red 10, green 20, blue 30 gives 2990 + 11740 + 3420 = 18150,
    // and white 255000.
    static Ints Brightness(Ints pixels, const Weights& weights) {
        const __m256i lowBytes = _mm256_set1_epi32(0x00ff00ff);
        const __m256i outer = _mm256_and_si256(pixels, lowBytes);
        const __m256i inner = _mm256_and_si256(_mm256_srli_epi16(pixels, 8), lowBytes);
        return _mm256_add_epi32(_mm256_madd_epi16(outer, weights.outer),
                                _mm256_madd_epi16(inner, weights.inner));
    }
    // A matching lane is all ones, so its top bit, which the movemask gathers, is set.
    static unsigned Equal(Ints a, Ints b) {
        return _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(a, b)));
    }
    static Ints Add(Ints a, Ints b) { return _mm256_add_epi32(a, b); }
    static Ints Sub(Ints a, Ints b) { return _mm256_sub_epi32(a, b); }
    static Floats ToFloats(Ints value) { return _mm256_cvtepi32_ps(value); }
    static Floats Set(float value) { return _mm256_set1_ps(value); }
    static Floats Plus(Floats a, Floats b) { return _mm256_add_ps(a, b); }
    static Floats Minus(Floats a, Floats b) { return _mm256_sub_ps(a, b); }
    static Floats Times(Floats a, Floats b) { return _mm256_mul_ps(a, b); }
    static Floats Divide(Floats a, Floats b) { return _mm256_div_ps(a, b); }
    static Floats Min(Floats a, Floats b) { return _mm256_min_ps(a, b); }
    static Floats Max(Floats a, Floats b) { return _mm256_max_ps(a, b); }
    // Clears the sign bit and leaves the rest of the float.
    static Floats Abs(Floats value) {
        return _mm256_and_ps(value, _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff)));
    }
    static unsigned Greater(Floats a, Floats b) {
        return _mm256_movemask_ps(_mm256_cmp_ps(a, b, _CMP_GT_OQ));
    }
    static unsigned Less(Floats a, Floats b) {
        return _mm256_movemask_ps(_mm256_cmp_ps(a, b, _CMP_LT_OQ));
    }
    // Unsigned subtraction that stops at zero leaves one of the two differences zero, so joining
    // them gives the distance: for 10 and 30, 0 | 20 = 20.
    static Ints ChannelDistance(Ints a, Ints b) {
        return _mm256_or_si256(_mm256_subs_epu8(a, b), _mm256_subs_epu8(b, a));
    }
    static Ints ChannelMax(Ints a, Ints b) { return _mm256_max_epu8(a, b); }
    // Folds the four bytes of a pixel into the lowest: bytes 5, 40, 12, 0 give 12 and 40 after the
    // first step and 40 after the second. The mask then drops what is left in the upper bytes.
    // Alpha counts like the others.
    static Floats MostChannel(Ints value) {
        const __m256i half = _mm256_max_epu8(value, _mm256_srli_epi32(value, 16));
        const __m256i most = _mm256_max_epu8(half, _mm256_srli_epi32(half, 8));
        return _mm256_cvtepi32_ps(_mm256_and_si256(most, _mm256_set1_epi32(255)));
    }
    // Moves the kept lanes to the front and returns how many there are; with x = 100 and keep =
    // 0b10100, xs starts 102, 104 and the result is 2. All eight entries are written whatever the
    // count, so each array needs room for eight from where it is given, and those past the count
    // mean nothing.
    static int Compact(unsigned keep, int x, Floats ax, Floats ay, int* xs, float* axs,
                       float* ays) {
        const __m256i lanes =
            _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(KEPT.lanes[keep])));
        const __m256i at = _mm256_add_epi32(_mm256_set1_epi32(x), lanes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(xs), at);
        _mm256_storeu_ps(axs, _mm256_permutevar8x32_ps(ax, lanes));
        _mm256_storeu_ps(ays, _mm256_permutevar8x32_ps(ay, lanes));
        return __builtin_popcount(keep);
    }
};

constexpr RowCode CODE = ROW_CODE<Avx2Lanes>;

}  // namespace

const RowCode* const AVX2_ROWS = &CODE;
#else
// Built without AVX2, the name still exists but points to no row code.
const RowCode* const AVX2_ROWS = nullptr;
#endif

}  // namespace kerfu::smoothing
