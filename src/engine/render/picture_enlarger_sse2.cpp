// The enlarger's rows two pixels at a time, with the instructions of every 64-bit x86 processor.
#include "engine/render/picture_enlarger_rows.h"

#if defined(__SSE2__)
#include <cstring>

#include <emmintrin.h>
#endif

namespace kerfu::enlarging {
#if defined(__SSE2__)
namespace {

struct Sse2Lanes {
    static constexpr int PIXELS = 2;
    static constexpr int TAPS = 1;
    using Wide = __m128i;

    static Wide Set(int value) { return _mm_set1_epi16(static_cast<int16_t>(value)); }
    static Wide Load(const int16_t* at) {
        return _mm_loadu_si128(reinterpret_cast<const Wide*>(at));
    }
    static Wide Widen(const uint8_t* at) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const Wide*>(at)),
                                 _mm_setzero_si128());
    }
    static Wide Plus(Wide a, Wide b) { return _mm_add_epi16(a, b); }
    static Wide Times(Wide a, Wide b) { return _mm_mullo_epi16(a, b); }
    static Wide Sixteenths(Wide a) { return _mm_srli_epi16(a, 4); }
    /// The pixels of `a` and `b` in turns.
    static void StoreByPixels(int16_t* at, Wide a, Wide b) {
        _mm_storeu_si128(reinterpret_cast<Wide*>(at), _mm_unpacklo_epi64(a, b));
        _mm_storeu_si128(reinterpret_cast<Wide*>(at) + 1, _mm_unpackhi_epi64(a, b));
    }
    template <bool PAST_CACHES>
    static void StoreBytes(uint8_t* at, Wide first, Wide second) {
        const Wide bytes = _mm_packus_epi16(first, second);
        if constexpr (PAST_CACHES) {
            _mm_stream_si128(reinterpret_cast<Wide*>(at), bytes);
        } else {
            _mm_storeu_si128(reinterpret_cast<Wide*>(at), bytes);
        }
    }
    /// Stores past the caches are seen by other threads only after this.
    static void Fence() { _mm_sfence(); }
    /// Each channel's two sums by their weights, added in 32 bits and rounded back to 16.
    static Wide Blend(const int16_t* lower, const int16_t* upper, int up) {
        const Wide a = Load(lower);
        const Wide b = Load(upper);
        const Wide weights = _mm_set1_epi32((WHOLE - up) | (up << 16));
        const Wide rounding = _mm_set1_epi32(ROUNDING);
        const Wide low = _mm_madd_epi16(_mm_unpacklo_epi16(a, b), weights);
        const Wide high = _mm_madd_epi16(_mm_unpackhi_epi16(a, b), weights);
        return _mm_packs_epi32(_mm_srai_epi32(_mm_add_epi32(low, rounding), 14),
                               _mm_srai_epi32(_mm_add_epi32(high, rounding), 14));
    }
    /// The two pixels' channels interleaved in 16 bits, multiplied by their weights and summed in
    /// pairs.
    static void Taps(const uint8_t* row, const Columns& columns, int x, int16_t* out) {
        int32_t first = 0;
        int32_t second = 0;
        std::memcpy(&first, row + 4 * static_cast<intptr_t>(columns.first[x]), 4);
        std::memcpy(&second, row + 4 * static_cast<intptr_t>(columns.second[x]), 4);
        const Wide pairs = _mm_unpacklo_epi8(
            _mm_unpacklo_epi8(_mm_cvtsi32_si128(first), _mm_cvtsi32_si128(second)),
            _mm_setzero_si128());
        const Wide sums = _mm_madd_epi16(pairs, _mm_set1_epi32(columns.weights[x]));
        _mm_storel_epi64(reinterpret_cast<Wide*>(out + 4 * static_cast<intptr_t>(x)),
                         _mm_packs_epi32(sums, sums));
    }
};

constexpr RowCode CODE = ROW_CODE<Sse2Lanes>;

}  // namespace

const RowCode* const SSE2_ROWS = &CODE;
#else
const RowCode* const SSE2_ROWS = nullptr;
#endif

}  // namespace kerfu::enlarging
