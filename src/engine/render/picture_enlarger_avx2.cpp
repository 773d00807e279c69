// The enlarger's rows four pixels at a time. Built with the instructions of AVX2, and run only
// where the processor has them.
#include "engine/render/picture_enlarger_rows.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace kerfu::enlarging {
#if defined(__AVX2__)
namespace {

struct Avx2Lanes {
    static constexpr int PIXELS = 4;
    static constexpr int TAPS = 4;
    using Wide = __m256i;

    static Wide Set(int value) { return _mm256_set1_epi16(static_cast<int16_t>(value)); }
    static Wide Load(const int16_t* at) {
        return _mm256_loadu_si256(reinterpret_cast<const Wide*>(at));
    }
    static Wide Widen(const uint8_t* at) {
        return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
    }
    static Wide Plus(Wide a, Wide b) { return _mm256_add_epi16(a, b); }
    static Wide Times(Wide a, Wide b) { return _mm256_mullo_epi16(a, b); }
    static Wide Sixteenths(Wide a) { return _mm256_srli_epi16(a, 4); }
    /// The pixels of `a` and `b` in turns. The instructions work within each half of the vector,
    /// so the halves are put back in their order.
    static void StoreByPixels(int16_t* at, Wide a, Wide b) {
        const Wide low = _mm256_unpacklo_epi64(a, b);
        const Wide high = _mm256_unpackhi_epi64(a, b);
        _mm256_storeu_si256(reinterpret_cast<Wide*>(at),
                            _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(reinterpret_cast<Wide*>(at) + 1,
                            _mm256_permute2x128_si256(low, high, 0x31));
    }
    template <bool PAST_CACHES>
    static void StoreBytes(uint8_t* at, Wide first, Wide second) {
        const Wide bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xd8);
        if constexpr (PAST_CACHES) {
            _mm256_stream_si256(reinterpret_cast<Wide*>(at), bytes);
        } else {
            _mm256_storeu_si256(reinterpret_cast<Wide*>(at), bytes);
        }
    }
    static void Fence() { _mm_sfence(); }
    /// As with SSE2, half by half: unpacking and packing within the halves keeps the order.
    static Wide Blend(const int16_t* lower, const int16_t* upper, int up) {
        const Wide a = Load(lower);
        const Wide b = Load(upper);
        const Wide weights = _mm256_set1_epi32((WHOLE - up) | (up << 16));
        const Wide rounding = _mm256_set1_epi32(ROUNDING);
        const Wide low = _mm256_madd_epi16(_mm256_unpacklo_epi16(a, b), weights);
        const Wide high = _mm256_madd_epi16(_mm256_unpackhi_epi16(a, b), weights);
        return _mm256_packs_epi32(_mm256_srai_epi32(_mm256_add_epi32(low, rounding), 14),
                                  _mm256_srai_epi32(_mm256_add_epi32(high, rounding), 14));
    }
    /// Four pixels' taps picked from the eight pixels of the small row from the first's nearer
    /// one on (which reach them all when the picture grows), their channels interleaved in 16
    /// bits, multiplied by their weights and summed in pairs.
    static void Taps(const uint8_t* row, const Columns& columns, int x, int16_t* out) {
        const int from = columns.first[x];
        if (from + 8 > columns.fromWidth || columns.second[x + 3] - from >= 8) {
            AcrossByTaps(row, columns, x, x + TAPS, out);
            return;
        }
        const auto four = [](const int32_t* at) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        };
        const __m128i start = _mm_set1_epi32(from);
        const Wide picked = _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(
                reinterpret_cast<const Wide*>(row + 4 * static_cast<intptr_t>(from))),
            _mm256_set_m128i(_mm_sub_epi32(four(columns.second + x), start),
                             _mm_sub_epi32(four(columns.first + x), start)));
        const __m128i first = _mm256_castsi256_si128(picked);
        const __m128i second = _mm256_extracti128_si256(picked, 1);
        const Wide weights = _mm256_castsi128_si256(four(columns.weights + x));
        const Wide firstTwo = _mm256_madd_epi16(
            _mm256_cvtepu8_epi16(_mm_unpacklo_epi8(first, second)),
            _mm256_permutevar8x32_epi32(weights, _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1)));
        const Wide lastTwo = _mm256_madd_epi16(
            _mm256_cvtepu8_epi16(_mm_unpackhi_epi8(first, second)),
            _mm256_permutevar8x32_epi32(weights, _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3)));
        _mm256_storeu_si256(reinterpret_cast<Wide*>(out + 4 * static_cast<intptr_t>(x)),
                            _mm256_permute4x64_epi64(_mm256_packs_epi32(firstTwo, lastTwo), 0xd8));
    }
};

constexpr RowCode CODE = ROW_CODE<Avx2Lanes>;

}  // namespace

const RowCode* const AVX2_ROWS = &CODE;
#else
const RowCode* const AVX2_ROWS = nullptr;
#endif

}  // namespace kerfu::enlarging
