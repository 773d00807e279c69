/*
 * Packs pictures into blocks of 4 x 4 pixels and unpacks them again. For each block, Encode
 * guesses two end colours along the pixels' main direction, improves them with Refit and then
 * Nudge, and has Choose score every attempt. Scoring and unpacking both go through PaletteOf, so
 * the error that the encoder lowers is the one that the unpacked picture shows. Colours are
 * vectors with channels from 0 to 255 until Pack rounds them.
 */
#include "engine/render/colour_blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/math/vector.h"

namespace kerfu {
namespace {

constexpr int SIDE = 4;
constexpr int PIXELS = SIDE * SIDE;
constexpr size_t BLOCK_BYTES = 8;

using Pixels = std::array<Vec3, PIXELS>;
using Palette = std::array<Vec3, 4>;

/// Each entry's share of the first colour.
constexpr std::array<float, 4> FIRST_SHARE = {1, 0, 2 / 3.0f, 1 / 3.0f};

// Rounds up, so 5 pixels take 2 blocks.
int Blocks(int side) {
    return (side + SIDE - 1) / SIDE;
}

// In 5 bits, 128 becomes 128 * 31 / 255 = 15.6, so 16. The clamp matters because fitted ends can
// fall outside 0 to 255.
uint16_t Pack(Vec3 colour) {
    const auto channel = [](float value, int top) {
        return static_cast<unsigned>(
            std::clamp(std::lround(value * top / 255.0f), 0L, static_cast<long>(top)));
    };
    return static_cast<uint16_t>(channel(colour.r, 31) << 11 | channel(colour.g, 63) << 5 |
                                 channel(colour.b, 31));
}

// Repeats the top bits in the low ones so that the full range is reached: 31 gives 255, and 16
// gives 128 + 4 = 132.
Vec3 Unpack(uint16_t packed) {
    const unsigned r = packed >> 11, g = packed >> 5 & 63, b = packed & 31;
    return Vec3(r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2);
}

/// As the device blends them: in whole steps, the fractions dropped.
Palette PaletteOf(uint16_t first, uint16_t second) {
    const Vec3 a = Unpack(first), b = Unpack(second);
    // The order of the two numbers selects the mode: with the first not greater there is one
    // blend, halfway, and the fourth entry is black.
    if (first <= second) return {a, b, glm::floor((a + b) / 2.0f), Vec3(0)};
    return {a, b, glm::floor((a * 2.0f + b) / 3.0f), glm::floor((a + b * 2.0f) / 3.0f)};
}

// One candidate for a block. `choices` holds two bits a pixel, the first pixel in the lowest, and
// `error` is the sum of squared distances to the chosen entries.
struct Encoding {
    uint16_t first = 0;
    uint16_t second = 0;
    uint32_t choices = 0;
    float error = std::numeric_limits<float>::max();
};

Encoding Choose(const Pixels& pixels, uint16_t first, uint16_t second) {
    // Four blends need the first colour the greater; equal colours leave one to choose.
    if (first < second) std::swap(first, second);
    const Palette palette = PaletteOf(first, second);
    const int entries = first == second ? 1 : 4;
    Encoding encoding{first, second, 0, 0};
    for (int i = 0; i < PIXELS; ++i) {
        int best = 0;
        float bestError = std::numeric_limits<float>::max();
        for (int entry = 0; entry < entries; ++entry) {
            const Vec3 gap = pixels[i] - palette[entry];
            const float error = glm::dot(gap, gap);
            // On a tie the lower entry stays.
            if (error < bestError) {
                best = entry;
                bestError = error;
            }
        }
        // Pixel 5 taking entry 2 sets 2 << 10.
        encoding.choices |= static_cast<uint32_t>(best) << (2 * i);
        encoding.error += bestError;
    }
    return encoding;
}

// Packs before choosing, so the error includes what rounding to 16 bits costs.
Encoding Choose(const Pixels& pixels, Vec3 first, Vec3 second) {
    return Choose(pixels, Pack(first), Pack(second));
}

/// The two colours that best fit the pixels' choices, by least squares.
std::optional<std::pair<Vec3, Vec3>> Refit(const Pixels& pixels, const Encoding& encoding) {
    float aa = 0, ab = 0, bb = 0;
    Vec3 ax(0), bx(0);
    for (int i = 0; i < PIXELS; ++i) {
        // Each pixel is taken as a * first + b * second. The sums below are the terms of the two
        // equations whose solution has the least squared error.
        const float a = FIRST_SHARE[encoding.choices >> (2 * i) & 3], b = 1 - a;
        aa += a * a;
        ab += a * b;
        bb += b * b;
        ax += a * pixels[i];
        bx += b * pixels[i];
    }
    const float determinant = aa * bb - ab * ab;
    // Zero when all pixels chose the same entry, as one share can't fix two colours. A single
    // pixel that differs already gives at least 15 / 9, well above the limit.
    if (std::abs(determinant) < 1e-3f) return std::nullopt;
    return std::pair((ax * bb - bx * ab) / determinant, (bx * aa - ax * ab) / determinant);
}

/// Nudges each channel of each colour by one step while that lowers the error, a few times over.
Encoding Nudge(const Pixels& pixels, Encoding best) {
    constexpr int ROUNDS = 3;
    constexpr std::array<uint16_t, 3> STEP = {1 << 11, 1 << 5, 1};
    constexpr std::array<uint16_t, 3> MASK = {31 << 11, 63 << 5, 31};
    bool better = true;
    for (int round = 0; round < ROUNDS && better; ++round) {
        better = false;
        for (int which = 0; which < 2; ++which) {
            for (int channel = 0; channel < 3; ++channel) {
                for (const int sign : {-1, 1}) {
                    // Starts from the best so far, so nudges that helped add up within a round. A
                    // round calls Choose at most 12 times.
                    uint16_t colours[2] = {best.first, best.second};
                    const unsigned value = colours[which] & MASK[channel];
                    // A step past the channel's end would carry into its neighbour: green 63 plus
                    // one would raise red.
                    if ((sign < 0 && value == 0) || (sign > 0 && value == MASK[channel])) continue;
                    colours[which] = static_cast<uint16_t>(colours[which] + sign * STEP[channel]);
                    const Encoding tried = Choose(pixels, colours[0], colours[1]);
                    if (tried.error < best.error) {
                        best = tried;
                        better = true;
                    }
                }
            }
        }
    }
    return best;
}

Encoding Encode(const Pixels& pixels) {
    Vec3 mean(0);
    for (const Vec3& pixel : pixels) mean += pixel / float{PIXELS};
    // The line through the pixels: their spread's main direction.
    std::array<float, 6> spread{};
    for (const Vec3& pixel : pixels) {
        const Vec3 d = pixel - mean;
        // The six distinct entries of the symmetric matrix of channel products: rr, rg, rb, gg, gb
        // and bb.
        spread = {spread[0] + d.r * d.r, spread[1] + d.r * d.g, spread[2] + d.r * d.b,
                  spread[3] + d.g * d.g, spread[4] + d.g * d.b, spread[5] + d.b * d.b};
    }
    Vec3 axis(1, 1, 1);
    // Multiplying by the matrix again and again turns the axis towards the direction of greatest
    // spread; dividing by its length keeps the numbers in range.
    for (int i = 0; i < 8; ++i) {
        axis = Vec3(spread[0] * axis.r + spread[1] * axis.g + spread[2] * axis.b,
                    spread[1] * axis.r + spread[3] * axis.g + spread[4] * axis.b,
                    spread[2] * axis.r + spread[4] * axis.g + spread[5] * axis.b);
        const float length = glm::length(axis);
        // A block of one colour has no spread. The axis stays near zero, the length test below
        // fails, and both ends become the mean.
        if (length < 1e-6f) break;
        axis /= length;
    }
    // The mean lies at 0 along the axis, so zero is a valid start for both ends.
    float low = 0, high = 0;
    if (glm::length(axis) > 0.5f) {
        for (const Vec3& pixel : pixels) {
            const float along = glm::dot(pixel - mean, axis);
            low = std::min(low, along);
            high = std::max(high, along);
        }
    }
    Encoding best = Choose(pixels, mean + axis * high, mean + axis * low);
    for (int round = 0; round < 2; ++round) {
        const auto fitted = Refit(pixels, best);
        if (!fitted) break;
        const Encoding tried = Choose(pixels, fitted->first, fitted->second);
        // A refit can come out worse, since it knows nothing of the rounding to 16 bits or the
        // dropped fractions; it is kept only if the error falls.
        if (tried.error >= best.error) break;
        best = tried;
    }
    return best.error > 0 ? Nudge(pixels, best) : best;
}

}  // namespace

std::vector<uint8_t> ToColourBlocks(const Texture& picture) {
    picture.Unpack();
    const int across = Blocks(picture.width), down = Blocks(picture.height);
    std::vector<uint8_t> blocks(static_cast<size_t>(across) * down * BLOCK_BYTES);
    uint8_t* out = blocks.data();
    const size_t stride = static_cast<size_t>(picture.width) * picture.BytesPerPixel();
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column, out += BLOCK_BYTES) {
            Pixels pixels;
            for (int i = 0; i < PIXELS; ++i) {
                // Repeats the last column: in a picture 5 wide, the second block reads x = 4 for
                // all four of its columns.
                const int x = std::min(column * SIDE + i % SIDE, picture.width - 1);
                const int fromTop = std::min(row * SIDE + i / SIDE, picture.height - 1);
                // Blocks count rows from the top, textures from the bottom.
                const int y = picture.height - 1 - fromTop;
                const uint8_t* in = &picture.pixels[y * stride + x * picture.BytesPerPixel()];
                // A single channel is spread over all three, giving grey.
                pixels[i] = picture.format == Texture::Format::Alpha ? Vec3(in[0])
                                                                     : Vec3(in[0], in[1], in[2]);
            }
            const Encoding encoding = Encode(pixels);
            const uint32_t words[2] = {
                static_cast<uint32_t>(encoding.first | encoding.second << 16), encoding.choices};
            // Written byte by byte, lowest first, so the result doesn't depend on the processor's
            // byte order.
            for (int i = 0; i < 8; ++i)
                out[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
        }
    }
    return blocks;
}

Texture FromColourBlocks(std::span<const uint8_t> blocks, int width, int height) {
    const int across = Blocks(width), down = Blocks(height);
    // Blocks beyond those needed are accepted and ignored.
    if (blocks.size() < static_cast<size_t>(across) * down * BLOCK_BYTES) {
        throw std::invalid_argument("too few blocks for the picture's size");
    }
    Texture picture(width, height);
    const uint8_t* in = blocks.data();
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column, in += BLOCK_BYTES) {
            const auto word = [in](int at) {
                return static_cast<uint32_t>(in[at] | in[at + 1] << 8 | in[at + 2] << 16 |
                                             in[at + 3] << 24);
            };
            const uint32_t colours = word(0), choices = word(4);
            const Palette palette = PaletteOf(static_cast<uint16_t>(colours & 0xffff),
                                              static_cast<uint16_t>(colours >> 16));
            for (int i = 0; i < PIXELS; ++i) {
                const int x = column * SIDE + i % SIDE, fromTop = row * SIDE + i / SIDE;
                // Drops the padding of blocks that reach past the right or bottom edge.
                if (x >= width || fromTop >= height) continue;
                const Vec3 colour = palette[choices >> (2 * i) & 3];
                picture.SetPixel(x, height - 1 - fromTop,
                                 {static_cast<uint8_t>(colour.r), static_cast<uint8_t>(colour.g),
                                  static_cast<uint8_t>(colour.b), 255});
            }
        }
    }
    return picture;
}

}  // namespace kerfu
