#pragma once

// The arithmetic of one row of the edge smoothing, written once over a width of vector: each file
// that includes it builds it for the instructions it is compiled with, and hands its rows' code to
// EdgeSmoother through a `RowCode`. Everything but `RowJob` and `RowCode` has internal linkage, so
// that no function built for wider instructions stands in for one built for any processor.

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include <cmath>
#endif

namespace kerfu::smoothing {

/// One row to smooth: the rows of the picture it reads (from the bottom up), the brightness of the
/// rows below and above it (each from its first pixel, with one value before it and
/// `BRIGHTNESS_PAD` - 1 after its last), where the smoothed row goes, and room for the pixels to
/// blend (`width` + `ROOM` each).
struct RowJob {
    const uint8_t* const* rows;
    int width;
    int height;
    int row;
    const int32_t* below;
    const int32_t* above;
    uint8_t* out;
    int* edges;
    float* alongX;
    float* alongY;
};

/// A row of brightness holds one value more on the left and this many on the right, copies of the
/// ends, so that the corners of the first and last pixels, and reads of a whole vector, need no
/// clamping.
constexpr int BRIGHTNESS_PAD = 24;
/// Past the width, the lists of pixels to blend have room for a whole vector's store.
constexpr int ROOM = 16;

struct RowCode {
    /// Each pixel's brightness in thousandths of a level, from `row` into `out`, with the pads.
    void (*brightness)(const uint8_t* row, int width, int redIndex, int32_t* out);
    void (*smooth)(const RowJob& job);
};

/// Each is null where the build holds no such code.
extern const RowCode* const PLAIN_ROWS;
extern const RowCode* const SSE2_ROWS;
extern const RowCode* const AVX2_ROWS;
extern const RowCode* const AVX512_ROWS;

namespace {

/// How far along an edge the blend may reach on either side, in pixels, as in the shader.
constexpr float REACH = 4.0f / 3.0f;
/// Brightness in thousandths of a level: 299 red, 587 green and 114 blue, exact in integers.
constexpr float FULL_BRIGHTNESS = 255000.0f;
/// A pixel within a pixel of its blend is left as it is when the most that its neighbours'
/// weights can move any of its channels is under this: rounded, it would come back the same.
/// Half a level, less what rounding in the blend could add to it.
constexpr float UNMOVED = 0.49f;

inline int Least(int a, int b) {
    return a < b ? a : b;
}
inline int Most(int a, int b) {
    return a < b ? b : a;
}
inline int Within(int value, int low, int high) {
    return Most(low, Least(value, high));
}
inline float Magnitude(float value) {
    return value < 0.0f ? -value : value;
}

#if defined(__SSE2__)
using Color = __m128;

inline Color Texel(const uint8_t* pixel) {
    int32_t bytes = 0;
    std::memcpy(&bytes, pixel, 4);
    const __m128i zero = _mm_setzero_si128();
    return _mm_cvtepi32_ps(
        _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero));
}

inline Color Lerp(Color from, Color to, float t) {
    return _mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), _mm_set1_ps(t)));
}

inline void PutAverage(Color a, Color b, uint8_t* pixel) {
    const __m128i rounded = _mm_cvtps_epi32(_mm_mul_ps(_mm_add_ps(a, b), _mm_set1_ps(0.5f)));
    const __m128i words = _mm_packs_epi32(rounded, rounded);
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(pixel, &bytes, 4);
}

inline Color Sum(Color a, Color b) {
    return _mm_add_ps(a, b);
}

/// Puts the pixel's own colour and three sums of two of its neighbours', each weighted.
inline void PutBlend(Color own, float ownWeight, Color sides, float sideWeight, Color ends,
                     float endWeight, Color corners, float cornerWeight, uint8_t* pixel) {
    const __m128 half = _mm_add_ps(_mm_add_ps(_mm_mul_ps(sides, _mm_set1_ps(sideWeight)),
                                              _mm_mul_ps(ends, _mm_set1_ps(endWeight))),
                                   _mm_mul_ps(corners, _mm_set1_ps(cornerWeight)));
    const __m128 sum =
        _mm_add_ps(_mm_mul_ps(own, _mm_set1_ps(ownWeight)), _mm_mul_ps(half, _mm_set1_ps(0.5f)));
    const __m128i words = _mm_packs_epi32(_mm_cvtps_epi32(sum), _mm_cvtps_epi32(sum));
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(pixel, &bytes, 4);
}
#else
struct Color {
    float channel[4];
};

inline Color Texel(const uint8_t* pixel) {
    return {{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])}};
}

inline Color Lerp(Color from, Color to, float t) {
    for (int i = 0; i < 4; ++i) from.channel[i] += (to.channel[i] - from.channel[i]) * t;
    return from;
}

inline uint8_t Level(float value) {
    return static_cast<uint8_t>(std::nearbyint(value));
}

inline void PutAverage(Color a, Color b, uint8_t* pixel) {
    for (int i = 0; i < 4; ++i) pixel[i] = Level((a.channel[i] + b.channel[i]) * 0.5f);
}

inline Color Sum(Color a, Color b) {
    for (int i = 0; i < 4; ++i) a.channel[i] += b.channel[i];
    return a;
}

inline void PutBlend(Color own, float ownWeight, Color sides, float sideWeight, Color ends,
                     float endWeight, Color corners, float cornerWeight, uint8_t* pixel) {
    for (int i = 0; i < 4; ++i) {
        const float half = sides.channel[i] * sideWeight + ends.channel[i] * endWeight +
                           corners.channel[i] * cornerWeight;
        pixel[i] = Level(own.channel[i] * ownWeight + half * 0.5f);
    }
}
#endif

/// A filtered look at a point, in pixels from the middle of the first, clamped at the picture's
/// sides as the device's sampler is. Forced inline: it is most of the work.
[[gnu::always_inline]] inline Color Look(const uint8_t* const* rows, int lastColumn, int lastRow,
                                         float u, float v) {
    const int left = static_cast<int>(u + 2.0f) - 2;
    const int down = static_cast<int>(v + 2.0f) - 2;
    const uint8_t* lower = rows[Within(down, 0, lastRow)];
    const uint8_t* upper = rows[Within(down + 1, 0, lastRow)];
    const size_t from = 4 * static_cast<size_t>(Within(left, 0, lastColumn));
    const size_t to = 4 * static_cast<size_t>(Within(left + 1, 0, lastColumn));
    const float across = u - static_cast<float>(left);
    return Lerp(Lerp(Texel(lower + from), Texel(lower + to), across),
                Lerp(Texel(upper + from), Texel(upper + to), across), v - static_cast<float>(down));
}

/// Each pixel's brightness, `L::COUNT` pixels at a time.
template <class L>
void BrightnessOf(const uint8_t* row, int width, int redIndex, int32_t* out) {
    int32_t* values = out + 1;
    int x = 0;
    const typename L::Weights weights = L::BrightnessWeights(redIndex);
    for (; x + L::COUNT <= width; x += L::COUNT) {
        L::Store(values + x, L::Brightness(L::LoadPixels(row + 4 * x), weights));
    }
    for (; x < width; ++x) {
        const uint8_t* pixel = row + 4 * x;
        values[x] = 299 * pixel[redIndex] + 587 * pixel[1] + 114 * pixel[2 - redIndex];
    }
    out[0] = values[0];
    for (int i = width; i < width + BRIGHTNESS_PAD - 1; ++i) values[i] = values[width - 1];
}

/// The pixels within a pixel of their blend that it leaves as they are. There the blend reads
/// only the pixel's eight neighbours, each by a weight: where those weights times how far each
/// neighbour's channels lie from the pixel's cannot move it half a level, rounded it comes back
/// the same.
template <class L>
unsigned Unmoved(const uint8_t* middle, const uint8_t* up, const uint8_t* down, int here,
                 typename L::Floats ax, typename L::Floats ay) {
    using Ints = typename L::Ints;
    using Floats = typename L::Floats;
    const Floats fx = L::Abs(ax), fy = L::Abs(ay);
    const unsigned far = L::Greater(fx, L::Set(1.0f)) | L::Greater(fy, L::Set(1.0f));
    const Ints own = L::LoadPixels(middle + here);
    const auto apart = [&](const uint8_t* pixels) {
        return L::ChannelDistance(own, L::LoadPixels(pixels));
    };
    const Ints sides = L::ChannelMax(apart(middle + here - 4), apart(middle + here + 4));
    const Ints ends = L::ChannelMax(apart(up + here), apart(down + here));
    const Ints corners =
        L::ChannelMax(L::ChannelMax(apart(up + here - 4), apart(up + here + 4)),
                      L::ChannelMax(apart(down + here - 4), apart(down + here + 4)));
    const Floats corner = L::Times(fx, fy);
    const Floats moved = L::Plus(L::Plus(L::Times(L::Minus(fx, corner), L::MostChannel(sides)),
                                         L::Times(L::Minus(fy, corner), L::MostChannel(ends))),
                                 L::Times(corner, L::MostChannel(corners)));
    return L::Less(moved, L::Set(UNMOVED)) & ~far;
}

/// Blends one row, `L::COUNT` pixels at a time until it knows which pixels to blend and how far.
template <class L>
void SmoothRowOf(const RowJob& job) {
    using Ints = typename L::Ints;
    using Floats = typename L::Floats;
    const int width = job.width;
    const int lastColumn = width - 1, lastRow = job.height - 1;
    const uint8_t* const* rows = job.rows;
    const uint8_t* middle = rows[job.row];
    const uint8_t* down = rows[Most(job.row - 1, 0)];
    const uint8_t* up = rows[Least(job.row + 1, lastRow)];
    const int32_t* below = job.below + 1;
    const int32_t* above = job.above + 1;
    uint8_t* out = job.out;
    int* edges = job.edges;
    float* alongX = job.alongX;
    float* alongY = job.alongY;
    int count = 0;
    for (int x = 0; x < width; x += L::COUNT) {
        const int here = 4 * x;
        // The row comes through as it is but for the pixels blended below.
        if (x + L::COUNT <= width) {
            L::StorePixels(out + here, L::LoadPixels(middle + here));
        } else {
            std::memcpy(out + here, middle + here, 4 * static_cast<size_t>(width - x));
        }
        // A pixel whose opposite corners are alike blends nowhere: most of a picture.
        const Ints upLeft = L::Load(above + x - 1), upRight = L::Load(above + x + 1);
        const Ints downLeft = L::Load(below + x - 1), downRight = L::Load(below + x + 1);
        unsigned flat = L::Equal(upLeft, downRight) & L::Equal(upRight, downLeft);
        if (width - x < L::COUNT) flat |= L::ALL << (width - x);
        if (flat == L::ALL) continue;
        // Brightness changes across an edge, so the edge runs at right angles to its gradient;
        // the shallower an edge, the farther the blend reaches, and faint and dark edges stretch
        // less. The sums are of whole numbers, exact in floats.
        const Floats acrossX =
            L::ToFloats(L::Sub(L::Add(downLeft, downRight), L::Add(upLeft, upRight)));
        const Floats acrossY =
            L::ToFloats(L::Sub(L::Add(upLeft, downLeft), L::Add(upRight, downRight)));
        const Floats sum =
            L::ToFloats(L::Add(L::Add(upLeft, upRight), L::Add(downLeft, downRight)));
        const Floats damping =
            L::Max(L::Times(sum, L::Set(0.25f / 8.0f)), L::Set(FULL_BRIGHTNESS / 128.0f));
        const Floats least = L::Min(L::Abs(acrossX), L::Abs(acrossY));
        const Floats scale =
            L::Divide(L::Set(1.0f), L::Times(L::Set(6.0f), L::Plus(least, damping)));
        const auto limit = [](Floats value) {
            return L::Min(L::Max(value, L::Set(-REACH)), L::Set(REACH));
        };
        const Floats ax = limit(L::Times(acrossX, scale));
        const Floats ay = limit(L::Times(acrossY, scale));
        unsigned blend = ~flat & L::ALL;
        if constexpr (L::SKIPS_UNMOVED) {
            // Not at the sides, where the blend reads clamped.
            if (x > 0 && x + L::COUNT < width) blend &= ~Unmoved<L>(middle, up, down, here, ax, ay);
        }
        count += L::Compact(blend, x, ax, ay, edges + count, alongX + count, alongY + count);
    }
    // Two filtered looks, on either side of the pixel along the edge: their average is the pixel.
    const auto y = static_cast<float>(job.row);
    for (int i = 0; i < count; ++i) {
        const int x = edges[i];
        const float ax = alongX[i], ay = alongY[i];
        uint8_t* pixel = out + 4 * static_cast<size_t>(x);
        const float fx = Magnitude(ax), fy = Magnitude(ay);
        if (fx > 1.0f || fy > 1.0f) {
            const auto at = static_cast<float>(x);
            PutAverage(Look(rows, lastColumn, lastRow, at - ax, y - ay),
                       Look(rows, lastColumn, lastRow, at + ax, y + ay), pixel);
            continue;
        }
        // Within a pixel of it, the two looks share the pixel and read its neighbours on
        // opposite sides with the same weights.
        const size_t left = 4 * static_cast<size_t>(Most(x - 1, 0));
        const size_t right = 4 * static_cast<size_t>(Least(x + 1, lastColumn));
        const size_t ahead = ax > 0 ? right : left, behind = ax > 0 ? left : right;
        const uint8_t* over = ay > 0 ? up : down;
        const uint8_t* under = ay > 0 ? down : up;
        const size_t here = 4 * static_cast<size_t>(x);
        const float corner = fx * fy;
        PutBlend(Texel(middle + here), 1.0f - fx - fy + corner,
                 Sum(Texel(middle + ahead), Texel(middle + behind)), fx - corner,
                 Sum(Texel(over + here), Texel(under + here)), fy - corner,
                 Sum(Texel(over + ahead), Texel(under + behind)), corner, pixel);
    }
}

template <class L>
constexpr RowCode ROW_CODE{&BrightnessOf<L>, &SmoothRowOf<L>};

}  // namespace
}  // namespace kerfu::smoothing
