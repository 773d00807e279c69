#include "engine/render/picture_enlarger.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/workers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kerfu {
namespace {

/// A band is at least this many rows of the large picture.
constexpr int LEAST_BAND = 32;
constexpr int MOST_BANDS = 8;
/// Four pixels' channels, blended at once.
constexpr int GROUP = 16;

}  // namespace

struct PictureEnlarger::Band {
    int first = 0;
    int last = 0;
    /// Two rows of the small picture filtered across to the large one's width, in sums of
    /// `WHOLE` parts, and which rows they are.
    std::vector<int16_t> across[2];
    int acrossRow[2] = {-1, -1};
};

std::vector<PictureEnlarger::Tap> PictureEnlarger::Taps(int from, int to) {
    std::vector<Tap> taps(to);
    const double ratio = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double at = std::max((i + 0.5) * ratio - 0.5, 0.0);
        int first = static_cast<int>(at);
        int weight = static_cast<int>(std::lround((at - first) * WHOLE));
        if (weight == WHOLE) {
            ++first;
            weight = 0;
        }
        if (first >= from - 1) {
            first = from - 1;
            weight = 0;
        }
        taps[i] = {first, std::min(first + 1, from - 1), weight};
    }
    return taps;
}

PictureEnlarger::PictureEnlarger(int fromWidth, int fromHeight, int toWidth, int toHeight)
    : fromWidth(fromWidth),
      fromHeight(fromHeight),
      toWidth(toWidth),
      toHeight(toHeight),
      small(static_cast<size_t>(fromWidth) * fromHeight * 4),
      large(static_cast<size_t>(toWidth) * toHeight * 4),
      columns(Taps(fromWidth, toWidth)),
      rows(Taps(fromHeight, toHeight)) {
    const int count = std::clamp(toHeight / LEAST_BAND, 1, MOST_BANDS);
    bands.resize(count);
    for (int i = 0; i < count; ++i) {
        bands[i].first = toHeight * i / count;
        bands[i].last = toHeight * (i + 1) / count;
        for (auto& row : bands[i].across) row.resize(static_cast<size_t>(toWidth) * 4);
    }
}

PictureEnlarger::~PictureEnlarger() = default;

void PictureEnlarger::EnlargeAndTurnOver() {
    Workers::Share(static_cast<int>(bands.size()), [this](int band) { Enlarge(bands[band]); });
}

void PictureEnlarger::Across(const uint8_t* row, int16_t* out) const {
    int x = 0;
    const auto byTaps = [&](int end) {
        for (; x < end; ++x) {
            const Tap& tap = columns[x];
            const uint8_t* first = row + 4 * static_cast<size_t>(tap.first);
            const uint8_t* second = row + 4 * static_cast<size_t>(tap.second);
#if defined(__SSE2__)
            // The two pixels' channels interleaved in 16 bits, multiplied by their weights and
            // summed in pairs.
            int32_t a = 0;
            int32_t b = 0;
            std::memcpy(&a, first, 4);
            std::memcpy(&b, second, 4);
            const __m128i pairs = _mm_unpacklo_epi8(
                _mm_unpacklo_epi8(_mm_cvtsi32_si128(a), _mm_cvtsi32_si128(b)), _mm_setzero_si128());
            const __m128i sums =
                _mm_madd_epi16(pairs, _mm_set1_epi32((WHOLE - tap.weight) | (tap.weight << 16)));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packs_epi32(sums, sums));
#else
            for (int c = 0; c < 4; ++c) {
                out[4 * x + c] =
                    static_cast<int16_t>(first[c] * (WHOLE - tap.weight) + second[c] * tap.weight);
            }
#endif
        }
    };
#if defined(__SSE2__)
    if (toWidth == 2 * fromWidth && fromWidth >= 4) {
        // Twice the size: each pixel gives two, a quarter of the one before it and three of itself,
        // then three of itself and a quarter of the one after. Two pixels at a time, from the
        // second to the last but one, which have both neighbours.
        byTaps(2);
        const __m128i zero = _mm_setzero_si128();
        const __m128i quarter = _mm_set1_epi16(WHOLE / 4);
        const __m128i threeQuarters = _mm_set1_epi16(WHOLE * 3 / 4);
        const auto pair = [&](int i) {
            return _mm_unpacklo_epi8(
                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 4 * static_cast<size_t>(i))),
                zero);
        };
        int i = 1;
        for (; i + 2 < fromWidth; i += 2) {
            const __m128i here = _mm_mullo_epi16(pair(i), threeQuarters);
            const __m128i before = _mm_add_epi16(_mm_mullo_epi16(pair(i - 1), quarter), here);
            const __m128i after = _mm_add_epi16(here, _mm_mullo_epi16(pair(i + 1), quarter));
            auto* at = reinterpret_cast<__m128i*>(out + 8 * static_cast<size_t>(i));
            _mm_storeu_si128(at, _mm_unpacklo_epi64(before, after));
            _mm_storeu_si128(at + 1, _mm_unpackhi_epi64(before, after));
        }
        x = 2 * i;
    }
#endif
    byTaps(toWidth);
}

void PictureEnlarger::Enlarge(Band& band) {
    const size_t fromBytes = static_cast<size_t>(fromWidth) * 4;
    const size_t toBytes = static_cast<size_t>(toWidth) * 4;
    // A row of the small picture filtered across, from the band's two slots: a row missing goes
    // into the slot that doesn't hold the other row wanted, so that each is filtered once a band.
    band.acrossRow[0] = band.acrossRow[1] = -1;
    const auto fetch = [&](int row, int other) -> const int16_t* {
        for (int slot = 0; slot < 2; ++slot) {
            if (band.acrossRow[slot] == row) return band.across[slot].data();
        }
        const int slot = band.acrossRow[0] == other ? 1 : 0;
        Across(small.data() + row * fromBytes, band.across[slot].data());
        band.acrossRow[slot] = row;
        return band.across[slot].data();
    };
    for (int y = band.first; y < band.last; ++y) {
        const Tap& tap = rows[y];
        const int16_t* lower = fetch(tap.first, tap.second);
        const int16_t* upper = fetch(tap.second, tap.first);
        uint8_t* out = large.data() + (toHeight - 1 - y) * toBytes;
        const int down = WHOLE - tap.weight;
        const int up = tap.weight;
        constexpr int ROUNDING = WHOLE * WHOLE / 2;
        int i = 0;
#if defined(__SSE2__)
        const __m128i weights = _mm_set1_epi32(down | (up << 16));
        const __m128i rounding = _mm_set1_epi32(ROUNDING);
        const auto blend = [&](__m128i a, __m128i b) {
            const __m128i low = _mm_madd_epi16(_mm_unpacklo_epi16(a, b), weights);
            const __m128i high = _mm_madd_epi16(_mm_unpackhi_epi16(a, b), weights);
            return _mm_packs_epi32(_mm_srai_epi32(_mm_add_epi32(low, rounding), 14),
                                   _mm_srai_epi32(_mm_add_epi32(high, rounding), 14));
        };
        const auto load = [](const int16_t* at) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        };
        for (; i + GROUP <= static_cast<int>(toBytes); i += GROUP) {
            const __m128i first = blend(load(lower + i), load(upper + i));
            const __m128i second = blend(load(lower + i + 8), load(upper + i + 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(first, second));
        }
#endif
        for (; i < static_cast<int>(toBytes); ++i) {
            out[i] = static_cast<uint8_t>((lower[i] * down + upper[i] * up + ROUNDING) >> 14);
        }
    }
}

}  // namespace kerfu
