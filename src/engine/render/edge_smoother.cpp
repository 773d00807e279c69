#include "engine/render/edge_smoother.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/workers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kerfu {
namespace {

/// How far along an edge the blend may reach on either side, in pixels, as in the shader.
constexpr float REACH = 4.0f / 3.0f;
/// Brightness in thousandths of a level: 299 red, 587 green and 114 blue, exact in integers.
constexpr float FULL_BRIGHTNESS = 255000.0f;
/// A band is this many rows from the bottom and as many from the top, at the least.
constexpr int LEAST_BAND = 16;
constexpr int MOST_BANDS = 8;
/// A row of brightness holds one value more on the left and some on the right, copies of the
/// ends, so that the corners of the first and last pixels, and reads four at a time, need no
/// clamping.
constexpr int BRIGHTNESS_PAD = 8;

#if !defined(__SSE2__)
/// The offset of the blend along the edge through a pixel, from the brightness of its corners.
struct Along {
    float x;
    float y;
};

Along AlongEdge(float upLeft, float upRight, float downLeft, float downRight) {
    // Brightness changes across an edge, so the edge runs at right angles to its gradient; the
    // shallower an edge, the farther the blend reaches, and faint and dark edges stretch less.
    const float x = (downLeft + downRight) - (upLeft + upRight);
    const float y = (upLeft + downLeft) - (upRight + downRight);
    const float damping = std::max((upLeft + upRight + downLeft + downRight) * (0.25f / 8.0f),
                                   FULL_BRIGHTNESS / 128.0f);
    const float scale = 1.0f / (6.0f * (std::min(std::abs(x), std::abs(y)) + damping));
    return {std::clamp(x * scale, -REACH, REACH), std::clamp(y * scale, -REACH, REACH)};
}
#endif

}  // namespace

struct EdgeSmoother::Band {
    /// Its steps: at step `i` it smooths the rows `i` from the bottom and `i` from the top.
    int first = 0;
    int last = 0;
    /// Where each row that the band reads is to be read from; the others are null.
    std::vector<const uint8_t*> rows;
    /// The brightness of the three rows around the one smoothed, below the middle and above it.
    std::vector<int32_t> brightness;
    /// The smoothed rows of the last three steps, which go back once nothing reads their places.
    std::vector<uint8_t> smoothed;
    std::vector<int> edges;
    std::vector<float> alongX;
    std::vector<float> alongY;

    int32_t* BrightnessOf(int row, bool above, int width) {
        const int slot = (row % 3) + (above ? 3 : 0);
        return brightness.data() + slot * (width + BRIGHTNESS_PAD);
    }
    uint8_t* SmoothedOf(int step, bool above, int width) {
        const int slot = (step % 3) * 2 + (above ? 1 : 0);
        return smoothed.data() + static_cast<size_t>(slot) * width * 4;
    }
};

EdgeSmoother::EdgeSmoother(int width, int height, bool blueFirst)
    : width(width),
      height(height),
      redIndex(blueFirst ? 2 : 0),
      blueIndex(blueFirst ? 0 : 2),
      picture(static_cast<size_t>(width) * height * 4) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const int steps = (height + 1) / 2;
    const int count = std::clamp(steps / LEAST_BAND, 1, MOST_BANDS);
    bands.resize(count);
    for (int i = 0; i < count; ++i) {
        Band& band = bands[i];
        band.first = steps * i / count;
        band.last = steps * (i + 1) / count;
        band.rows.assign(height, nullptr);
        for (int step = band.first; step < band.last; ++step) {
            for (const int row : {step, height - 1 - step}) {
                band.rows[row] = picture.data() + row * rowBytes;
            }
        }
        band.brightness.resize(6 * static_cast<size_t>(width + BRIGHTNESS_PAD));
        band.smoothed.resize(6 * rowBytes);
        band.edges.resize(width + 4);
        band.alongX.resize(width + 4);
        band.alongY.resize(width + 4);
    }
    // Each band reads up to two rows past its own on either side, from copies of them.
    for (int i = 1; i < count; ++i) {
        const int meet = bands[i].first;
        for (int row = meet - 2; row < meet + 2; ++row) {
            borderRows.push_back(row);
            borderRows.push_back(height - 1 - row);
        }
    }
    borders.resize(borderRows.size() * rowBytes);
    for (size_t i = 0; i < borderRows.size(); ++i) {
        for (Band& band : bands) {
            if (!band.rows[borderRows[i]]) band.rows[borderRows[i]] = borders.data() + i * rowBytes;
        }
    }
}

EdgeSmoother::~EdgeSmoother() = default;

void EdgeSmoother::SmoothAndTurnOver() {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (size_t i = 0; i < borderRows.size(); ++i) {
        std::memcpy(borders.data() + i * rowBytes, picture.data() + borderRows[i] * rowBytes,
                    rowBytes);
    }
    Workers::Share(static_cast<int>(bands.size()), [this](int band) { Smooth(bands[band]); });
}

void EdgeSmoother::Smooth(Band& band) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const auto rowAt = [&](int row) { return band.rows[std::clamp(row, 0, height - 1)]; };
    // Once a step is done, the rows two steps before it are read no more, and the smoothed rows
    // of that step go to their turned-over places.
    const auto putBack = [&](int step) {
        const int top = height - 1 - step;
        std::memcpy(picture.data() + top * rowBytes, band.SmoothedOf(step, false, width), rowBytes);
        if (top != step) {
            std::memcpy(picture.data() + step * rowBytes, band.SmoothedOf(step, true, width),
                        rowBytes);
        }
    };
    // The brightness of a row goes into the slot of the row above it, so that the row below the
    // bottom one has a slot too.
    for (const int row : {band.first - 1, band.first}) {
        Brightness(rowAt(row), band.BrightnessOf(row + 1, false, width));
        const int top = height - 1 - row;
        Brightness(rowAt(top), band.BrightnessOf(top + 1, true, width));
    }
    for (int step = band.first; step < band.last; ++step) {
        Brightness(rowAt(step + 1), band.BrightnessOf(step + 2, false, width));
        SmoothRow(band, step, band.BrightnessOf(step, false, width),
                  band.BrightnessOf(step + 2, false, width), band.SmoothedOf(step, false, width));
        const int top = height - 1 - step;
        if (top != step) {
            Brightness(rowAt(top - 1), band.BrightnessOf(top, true, width));
            SmoothRow(band, top, band.BrightnessOf(top, true, width),
                      band.BrightnessOf(top + 2, true, width), band.SmoothedOf(step, true, width));
        }
        if (step - 2 >= band.first) putBack(step - 2);
    }
    for (int step = std::max(band.first, band.last - 2); step < band.last; ++step) putBack(step);
}

void EdgeSmoother::Brightness(const uint8_t* row, int32_t* out) const {
    int32_t* values = out + 1;
    int x = 0;
#if defined(__SSE2__)
    // Each pixel's bytes as two 16-bit lanes of its first and third channels, and two of its
    // second and fourth, multiplied by their weights and summed in pairs.
    const __m128i lowBytes = _mm_set1_epi32(0x00ff00ff);
    const __m128i outerWeights =
        _mm_set1_epi32(redIndex == 0 ? 299 | (114 << 16) : 114 | (299 << 16));
    const __m128i innerWeights = _mm_set1_epi32(587);
    for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * x));
        const __m128i outer = _mm_and_si128(pixels, lowBytes);
        const __m128i inner = _mm_and_si128(_mm_srli_epi16(pixels, 8), lowBytes);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(values + x),
                         _mm_add_epi32(_mm_madd_epi16(outer, outerWeights),
                                       _mm_madd_epi16(inner, innerWeights)));
    }
#endif
    for (; x < width; ++x) {
        const uint8_t* pixel = row + 4 * x;
        values[x] = 299 * pixel[redIndex] + 587 * pixel[1] + 114 * pixel[blueIndex];
    }
    out[0] = values[0];
    std::fill(values + width, out + width + BRIGHTNESS_PAD, values[width - 1]);
}

namespace {

#if defined(__SSE2__)
using Color = __m128;

Color Texel(const uint8_t* pixel) {
    int32_t bytes = 0;
    std::memcpy(&bytes, pixel, 4);
    const __m128i zero = _mm_setzero_si128();
    return _mm_cvtepi32_ps(
        _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero));
}

Color Lerp(Color from, Color to, float t) {
    return _mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), _mm_set1_ps(t)));
}

void PutAverage(Color a, Color b, uint8_t* pixel) {
    const __m128i rounded = _mm_cvtps_epi32(_mm_mul_ps(_mm_add_ps(a, b), _mm_set1_ps(0.5f)));
    const __m128i words = _mm_packs_epi32(rounded, rounded);
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(pixel, &bytes, 4);
}

Color Sum(Color a, Color b) {
    return _mm_add_ps(a, b);
}

/// Puts the pixel's own colour and three sums of two of its neighbours', each weighted.
void PutBlend(Color own, float ownWeight, Color sides, float sideWeight, Color ends,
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

Color Texel(const uint8_t* pixel) {
    return {{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])}};
}

Color Lerp(Color from, Color to, float t) {
    for (int i = 0; i < 4; ++i) from.channel[i] += (to.channel[i] - from.channel[i]) * t;
    return from;
}

void PutAverage(Color a, Color b, uint8_t* pixel) {
    for (int i = 0; i < 4; ++i) {
        pixel[i] = static_cast<uint8_t>(std::nearbyint((a.channel[i] + b.channel[i]) * 0.5f));
    }
}

Color Sum(Color a, Color b) {
    for (int i = 0; i < 4; ++i) a.channel[i] += b.channel[i];
    return a;
}

void PutBlend(Color own, float ownWeight, Color sides, float sideWeight, Color ends,
              float endWeight, Color corners, float cornerWeight, uint8_t* pixel) {
    for (int i = 0; i < 4; ++i) {
        const float half = sides.channel[i] * sideWeight + ends.channel[i] * endWeight +
                           corners.channel[i] * cornerWeight;
        pixel[i] = static_cast<uint8_t>(std::nearbyint(own.channel[i] * ownWeight + half * 0.5f));
    }
}
#endif

/// A filtered look at a point, in pixels from the middle of the first, clamped at the picture's
/// sides as the device's sampler is. Forced inline: it is most of the work.
[[gnu::always_inline]] inline Color Look(const uint8_t* const* rows, int lastColumn, int lastRow,
                                         float u, float v) {
    const int left = static_cast<int>(u + 2.0f) - 2;
    const int down = static_cast<int>(v + 2.0f) - 2;
    const uint8_t* lower = rows[std::clamp(down, 0, lastRow)];
    const uint8_t* upper = rows[std::clamp(down + 1, 0, lastRow)];
    const size_t from = 4 * static_cast<size_t>(std::clamp(left, 0, lastColumn));
    const size_t to = 4 * static_cast<size_t>(std::clamp(left + 1, 0, lastColumn));
    const float across = u - static_cast<float>(left);
    return Lerp(Lerp(Texel(lower + from), Texel(lower + to), across),
                Lerp(Texel(upper + from), Texel(upper + to), across), v - static_cast<float>(down));
}

}  // namespace

void EdgeSmoother::SmoothRow(Band& band, int row, const int32_t* below, const int32_t* above,
                             uint8_t* out) {
    std::memcpy(out, band.rows[row], static_cast<size_t>(width) * 4);
    below += 1;
    above += 1;
    // The pixels whose blend goes anywhere: those whose opposite corners differ. The others, most
    // of a picture, come through as they are.
    int* edges = band.edges.data();
    int count = 0;
    int x = 0;
#if defined(__SSE2__)
    const auto at = [](const int32_t* values) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(values));
    };
    for (; x < width; x += 4) {
        const __m128i rising = _mm_cmpeq_epi32(at(above + x - 1), at(below + x + 1));
        const __m128i falling = _mm_cmpeq_epi32(at(above + x + 1), at(below + x - 1));
        int flat = _mm_movemask_ps(_mm_castsi128_ps(_mm_and_si128(rising, falling)));
        if (width - x < 4) flat |= 15 << (width - x);
        for (int lane = 0; lane < 4; ++lane) {
            edges[count] = x + lane;
            count += ((flat >> lane) & 1) ^ 1;
        }
    }
#else
    for (; x < width; ++x) {
        edges[count] = x;
        count += above[x - 1] != below[x + 1] || above[x + 1] != below[x - 1];
    }
#endif
    float* alongX = band.alongX.data();
    float* alongY = band.alongY.data();
    int i = 0;
#if defined(__SSE2__)
    for (int j = count; j < count + 3; ++j) edges[j] = 0;
    for (; i < count; i += 4) {
        const int* group = edges + i;
        const auto gather = [&](const int32_t* values, int offset) {
            return _mm_cvtepi32_ps(
                _mm_setr_epi32(values[group[0] + offset], values[group[1] + offset],
                               values[group[2] + offset], values[group[3] + offset]));
        };
        const __m128 upLeft = gather(above, -1), upRight = gather(above, 1);
        const __m128 downLeft = gather(below, -1), downRight = gather(below, 1);
        const __m128 x4 = _mm_sub_ps(_mm_add_ps(downLeft, downRight), _mm_add_ps(upLeft, upRight));
        const __m128 y4 = _mm_sub_ps(_mm_add_ps(upLeft, downLeft), _mm_add_ps(upRight, downRight));
        const __m128 sum = _mm_add_ps(_mm_add_ps(upLeft, upRight), _mm_add_ps(downLeft, downRight));
        const __m128 damping = _mm_max_ps(_mm_mul_ps(sum, _mm_set1_ps(0.25f / 8.0f)),
                                          _mm_set1_ps(FULL_BRIGHTNESS / 128.0f));
        const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
        const __m128 least = _mm_min_ps(_mm_and_ps(x4, magnitude), _mm_and_ps(y4, magnitude));
        const __m128 scale = _mm_div_ps(_mm_set1_ps(1.0f),
                                        _mm_mul_ps(_mm_set1_ps(6.0f), _mm_add_ps(least, damping)));
        const auto limit = [](__m128 value) {
            return _mm_min_ps(_mm_max_ps(value, _mm_set1_ps(-REACH)), _mm_set1_ps(REACH));
        };
        _mm_storeu_ps(alongX + i, limit(_mm_mul_ps(x4, scale)));
        _mm_storeu_ps(alongY + i, limit(_mm_mul_ps(y4, scale)));
    }
#else
    for (; i < count; ++i) {
        const int at = edges[i];
        const Along along = AlongEdge(above[at - 1], above[at + 1], below[at - 1], below[at + 1]);
        alongX[i] = along.x;
        alongY[i] = along.y;
    }
#endif
    // Two filtered looks, on either side of the pixel along the edge: their average is the pixel.
    const uint8_t* const* rows = band.rows.data();
    const int lastColumn = width - 1, lastRow = height - 1;
    const auto y = static_cast<float>(row);
    const uint8_t* middle = rows[row];
    const uint8_t* down = rows[std::max(row - 1, 0)];
    const uint8_t* up = rows[std::min(row + 1, lastRow)];
    for (i = 0; i < count; ++i) {
        const int x = edges[i];
        const float ax = alongX[i], ay = alongY[i];
        uint8_t* pixel = out + 4 * static_cast<size_t>(x);
        const float fx = std::abs(ax), fy = std::abs(ay);
        if (fx > 1.0f || fy > 1.0f) {
            const auto at = static_cast<float>(x);
            PutAverage(Look(rows, lastColumn, lastRow, at - ax, y - ay),
                       Look(rows, lastColumn, lastRow, at + ax, y + ay), pixel);
            continue;
        }
        // Within a pixel of it, the two looks share the pixel and read its neighbours on
        // opposite sides with the same weights.
        const size_t left = 4 * static_cast<size_t>(std::max(x - 1, 0));
        const size_t right = 4 * static_cast<size_t>(std::min(x + 1, lastColumn));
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

}  // namespace kerfu
