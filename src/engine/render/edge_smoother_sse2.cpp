// The rows' arithmetic four pixels at a time, with the instructions of every 64-bit x86 processor.
#include "engine/render/edge_smoother_rows.h"

namespace kerfu::smoothing {
#if defined(__SSE2__)
namespace {

// The operations that the row templates call, on four 32-bit lanes. Masks hold one bit for each
// lane, the lowest for the leftmost pixel, so ALL is 15.
struct Sse2Lanes {
    static constexpr int COUNT = 4;
    // Turning this on makes the row code call Unmoved, which needs Greater, Less, ChannelDistance,
    // ChannelMax and MostChannel below.
    static constexpr bool SKIPS_UNMOVED = true;
    static constexpr unsigned ALL = 15;
    using Ints = __m128i;
    using Floats = __m128;
    struct Weights {
        __m128i outer;
        __m128i inner;
    };

    // Unaligned, since the row code reads the corners at x - 1 and x + 1.
    static Ints Load(const int32_t* at) {
        return _mm_loadu_si128(reinterpret_cast<const Ints*>(at));
    }
    static void Store(int32_t* at, Ints value) {
        _mm_storeu_si128(reinterpret_cast<Ints*>(at), value);
    }
    static Ints LoadPixels(const uint8_t* at) {
        return _mm_loadu_si128(reinterpret_cast<const Ints*>(at));
    }
    static void StorePixels(uint8_t* at, Ints pixels) {
        _mm_storeu_si128(reinterpret_cast<Ints*>(at), pixels);
    }
    /// Each pixel's bytes as two 16-bit lanes of its first and third channels, and two of its
    /// second and fourth, multiplied by their weights and summed in pairs.
    static Weights BrightnessWeights(int redIndex) {
        // The low half of each lane weighs the first channel and the high half the third, so red
        // at index 0 puts 299 low and 114 high.
        return {_mm_set1_epi32(redIndex == 0 ? 299 | (114 << 16) : 114 | (299 << 16)),
                _mm_set1_epi32(587)};
    }
    static Ints Brightness(Ints pixels, const Weights& weights) {
        const __m128i lowBytes = _mm_set1_epi32(0x00ff00ff);
        const __m128i outer = _mm_and_si128(pixels, lowBytes);
        // Brings the second and fourth channels down; the inner weight's high half is zero, so the
        // fourth adds nothing.
        const __m128i inner = _mm_and_si128(_mm_srli_epi16(pixels, 8), lowBytes);
        return _mm_add_epi32(_mm_madd_epi16(outer, weights.outer),
                             _mm_madd_epi16(inner, weights.inner));
    }
    static unsigned Equal(Ints a, Ints b) {
        return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, b)));
    }
    static Ints Add(Ints a, Ints b) { return _mm_add_epi32(a, b); }
    static Ints Sub(Ints a, Ints b) { return _mm_sub_epi32(a, b); }
    static Floats ToFloats(Ints value) { return _mm_cvtepi32_ps(value); }
    static Floats Set(float value) { return _mm_set1_ps(value); }
    static Floats Plus(Floats a, Floats b) { return _mm_add_ps(a, b); }
    static Floats Minus(Floats a, Floats b) { return _mm_sub_ps(a, b); }
    static Floats Times(Floats a, Floats b) { return _mm_mul_ps(a, b); }
    static Floats Divide(Floats a, Floats b) { return _mm_div_ps(a, b); }
    static Floats Min(Floats a, Floats b) { return _mm_min_ps(a, b); }
    static Floats Max(Floats a, Floats b) { return _mm_max_ps(a, b); }
    static Floats Abs(Floats value) {
        return _mm_and_ps(value, _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff)));
    }
    static unsigned Greater(Floats a, Floats b) { return _mm_movemask_ps(_mm_cmpgt_ps(a, b)); }
    static unsigned Less(Floats a, Floats b) { return _mm_movemask_ps(_mm_cmplt_ps(a, b)); }
    static Ints ChannelDistance(Ints a, Ints b) {
        // Subtraction stops at zero, so one side holds the difference and the other nothing: 10
        // and 14 give 0 and 4, joined as 4.
        return _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
    }
    static Ints ChannelMax(Ints a, Ints b) { return _mm_max_epu8(a, b); }
    static Floats MostChannel(Ints value) {
        // Folds the four channels into the lowest byte: 3, 9, 1, 7 become 3 and 9, then 9. The
        // bytes above hold leftovers, hence the mask.
        const __m128i half = _mm_max_epu8(value, _mm_srli_epi32(value, 16));
        const __m128i most = _mm_max_epu8(half, _mm_srli_epi32(half, 8));
        return _mm_cvtepi32_ps(_mm_and_si128(most, _mm_set1_epi32(255)));
    }
    // Writes every lane but moves on only past kept ones, so the next lane overwrites a dropped
    // one. With x = 8 and keep = 10, the list ends as 9, 11 and the count is 2. A dropped last
    // lane still writes one entry past the count, which the lists' spare room must hold.
    static int Compact(unsigned keep, int x, Floats ax, Floats ay, int* xs, float* axs,
                       float* ays) {
        // The aligned stores below fault on an address that is not a multiple of 16.
        alignas(16) float acrossX[4], acrossY[4];
        _mm_store_ps(acrossX, ax);
        _mm_store_ps(acrossY, ay);
        int count = 0;
        for (int lane = 0; lane < 4; ++lane) {
            xs[count] = x + lane, axs[count] = acrossX[lane], ays[count] = acrossY[lane];
            count += (keep >> lane) & 1;
        }
        return count;
    }
};

constexpr RowCode CODE = ROW_CODE<Sse2Lanes>;

}  // namespace

const RowCode* const SSE2_ROWS = &CODE;
#else
// Keeps the header's declaration defined in builds without SSE2.
const RowCode* const SSE2_ROWS = nullptr;
#endif

}  // namespace kerfu::smoothing
