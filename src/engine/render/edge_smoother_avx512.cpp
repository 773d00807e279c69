// The rows' arithmetic sixteen pixels at a time. Built with the instructions of AVX-512 (its
// foundation and its bytes and words), and run only where the processor has them.
#include "engine/render/edge_smoother_rows.h"

#if defined(__AVX512F__) && defined(__AVX512BW__)
#include <immintrin.h>
#endif

namespace kerfu::smoothing {
#if defined(__AVX512F__) && defined(__AVX512BW__)
namespace {

// The same operations as the eight-lane set, on sixteen lanes. Comparisons here give their mask
// directly, one bit a lane, with no gathering of sign bits.
struct Avx512Lanes {
    static constexpr int COUNT = 16;
    static constexpr bool SKIPS_UNMOVED = true;
    // One bit for each of the sixteen lanes.
    static constexpr unsigned ALL = 0xffff;
    using Ints = __m512i;
    using Floats = __m512;
    struct Weights {
        __m512i outer;
        __m512i inner;
    };

    static Ints Load(const int32_t* at) { return _mm512_loadu_si512(at); }
    static void Store(int32_t* at, Ints value) { _mm512_storeu_si512(at, value); }
    // Takes 64 bytes, sixteen whole pixels, from an address that need not be aligned.
    static Ints LoadPixels(const uint8_t* at) { return _mm512_loadu_si512(at); }
    static void StorePixels(uint8_t* at, Ints pixels) { _mm512_storeu_si512(at, pixels); }
    // The low half of each lane weighs byte 0 and the high half byte 2, so red's 299 goes low when
    // red comes first and high when blue does.
    static Weights BrightnessWeights(int redIndex) {
        return {_mm512_set1_epi32(redIndex == 0 ? 299 | (114 << 16) : 114 | (299 << 16)),
                _mm512_set1_epi32(587)};
    }
    // The sum stays in thousandths: a grey pixel of 100 gives 100 x (299 + 587 + 114) = 100000.
    // The greatest, 255000, is far inside 32 bits. Byte 3 meets a zero weight and adds nothing.
    static Ints Brightness(Ints pixels, const Weights& weights) {
        const __m512i lowBytes = _mm512_set1_epi32(0x00ff00ff);
        const __m512i outer = _mm512_and_si512(pixels, lowBytes);
        const __m512i inner = _mm512_and_si512(_mm512_srli_epi16(pixels, 8), lowBytes);
        return _mm512_add_epi32(_mm512_madd_epi16(outer, weights.outer),
                                _mm512_madd_epi16(inner, weights.inner));
    }
    static unsigned Equal(Ints a, Ints b) { return _mm512_cmpeq_epi32_mask(a, b); }
    static Ints Add(Ints a, Ints b) { return _mm512_add_epi32(a, b); }
    static Ints Sub(Ints a, Ints b) { return _mm512_sub_epi32(a, b); }
    static Floats ToFloats(Ints value) { return _mm512_cvtepi32_ps(value); }
    static Floats Set(float value) { return _mm512_set1_ps(value); }
    static Floats Plus(Floats a, Floats b) { return _mm512_add_ps(a, b); }
    static Floats Minus(Floats a, Floats b) { return _mm512_sub_ps(a, b); }
    static Floats Times(Floats a, Floats b) { return _mm512_mul_ps(a, b); }
    static Floats Divide(Floats a, Floats b) { return _mm512_div_ps(a, b); }
    static Floats Min(Floats a, Floats b) { return _mm512_min_ps(a, b); }
    static Floats Max(Floats a, Floats b) { return _mm512_max_ps(a, b); }
    // Goes through integers because the float form of this AND belongs to AVX512DQ, which the
    // check at the top does not ask for.
    static Floats Abs(Floats value) {
        return _mm512_castsi512_ps(
            _mm512_and_si512(_mm512_castps_si512(value), _mm512_set1_epi32(0x7fffffff)));
    }
    // An ordered comparison: a lane holding a NaN counts as not greater, and likewise in Less.
    static unsigned Greater(Floats a, Floats b) { return _mm512_cmp_ps_mask(a, b, _CMP_GT_OQ); }
    static unsigned Less(Floats a, Floats b) { return _mm512_cmp_ps_mask(a, b, _CMP_LT_OQ); }
    // Byte arithmetic at this width is what needs AVX512BW besides the foundation.
    static Ints ChannelDistance(Ints a, Ints b) {
        return _mm512_or_si512(_mm512_subs_epu8(a, b), _mm512_subs_epu8(b, a));
    }
    static Ints ChannelMax(Ints a, Ints b) { return _mm512_max_epu8(a, b); }
    // Halves the pixel twice, by 16 bits and then by 8, so that the lowest byte ends as the
    // greatest of all four, alpha among them.
    static Floats MostChannel(Ints value) {
        const __m512i half = _mm512_max_epu8(value, _mm512_srli_epi32(value, 16));
        const __m512i most = _mm512_max_epu8(half, _mm512_srli_epi32(half, 8));
        return _mm512_cvtepi32_ps(_mm512_and_si512(most, _mm512_set1_epi32(255)));
    }
    /// Packed in registers and then stored whole: packing straight into memory is slow on some
    /// processors.
    static int Compact(unsigned keep, int x, Floats ax, Floats ay, int* xs, float* axs,
                       float* ays) {
        // Loses nothing, as masks here use only the low sixteen bits.
        const auto lanes = static_cast<__mmask16>(keep);
        // The column of each lane, counted from x in the first.
        const __m512i at = _mm512_add_epi32(
            _mm512_set1_epi32(x),
            _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
        // Kept lanes close up at the front and the rest become zero: x = 32 with keep = 0x8005
        // stores 32, 34, 47 and then thirteen zeros, and 3 is returned. Each of the three stores
        // writes sixteen entries, so the arrays need that much room even when nothing is kept.
        _mm512_storeu_si512(xs, _mm512_maskz_compress_epi32(lanes, at));
        _mm512_storeu_ps(axs, _mm512_maskz_compress_ps(lanes, ax));
        _mm512_storeu_ps(ays, _mm512_maskz_compress_ps(lanes, ay));
        return __builtin_popcount(keep);
    }
};

constexpr RowCode CODE = ROW_CODE<Avx512Lanes>;

}  // namespace

const RowCode* const AVX512_ROWS = &CODE;
#else
// Null when either instruction set is absent from the build.
const RowCode* const AVX512_ROWS = nullptr;
#endif

}  // namespace kerfu::smoothing
