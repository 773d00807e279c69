#include "engine/render/cube_texture.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/colour_blocks.h"

namespace kerfu {
namespace {

constexpr int BOTTOM = 3;
/// The colour blocks' side in pixels, and their bytes.
constexpr int BLOCK_SIDE = 4;
constexpr size_t BLOCK_BYTES = 8;
constexpr int TOP = 2;
/// Within this much a channel of the plain colour, a pixel as the blocks give it counts as
/// plain: pictures stored with loss keep a flat area a step or two off, and the blocks' blends
/// another step.
constexpr int PLAIN_TOLERANCE = 3;
/// The height of the top face's lowest corner, 1 / sqrt(3): all of that face lies above it.
const float TOP_FACE_LOWEST = 1 / std::sqrt(3.0f);

/// Nothing yet: any colour widens it to itself.
constexpr CubeTexture::RowRange NONE{{255, 255, 255, 255}, {0, 0, 0, 255}};

/// Widens `range` to hold `other`.
void Widen(CubeTexture::RowRange& range, const CubeTexture::RowRange& other) {
    range.low = {std::min(range.low.r, other.low.r), std::min(range.low.g, other.low.g),
                 std::min(range.low.b, other.low.b), 255};
    range.high = {std::max(range.high.r, other.high.r), std::max(range.high.g, other.high.g),
                  std::max(range.high.b, other.high.b), 255};
}

bool IsPlain(const CubeTexture::RowRange& row, Color32 plain) {
    const auto within = [](uint8_t low, uint8_t high, uint8_t channel) {
        return low + PLAIN_TOLERANCE >= channel && high <= channel + PLAIN_TOLERANCE;
    };
    return within(row.low.r, row.high.r, plain.r) && within(row.low.g, row.high.g, plain.g) &&
           within(row.low.b, row.high.b, plain.b);
}

/// The lowest row, counted from the bottom, that holds a pixel other than `plain`; the number
/// of rows when there is none.
int LowestRowNotPlain(const std::vector<CubeTexture::RowRange>& rows, Color32 plain) {
    const auto row = std::ranges::find_if(
        rows, [plain](const CubeTexture::RowRange& range) { return !IsPlain(range, plain); });
    return static_cast<int>(row - rows.begin());
}

/// The height of the lowest direction through a side face at or above `faceY` (from -1 at
/// its lower edge to 1 at its upper one). Below the middle that is in the face's middle,
/// above it at the face's side edges.
float LowestHeightAtOrAbove(float faceY) {
    const float across = faceY < 0 ? 0.0f : 1.0f;
    return faceY / std::sqrt(1 + across * across + faceY * faceY);
}

/// The range of each row of the pixels that the blocks stand for, from the bottom up: as the
/// device draws them, not as the picture was before packing. Drawn a row of blocks at a time, as
/// the whole face drawn would be another 4 MB held on each worker that packs one.
std::vector<CubeTexture::RowRange> RowsOf(std::span<const uint8_t> blocks, int width, int height) {
    std::vector<CubeTexture::RowRange> rows(height, NONE);
    if (height == 0) return rows;
    const size_t rowOfBlocks = blocks.size() / ((height + BLOCK_SIDE - 1) / BLOCK_SIDE);
    for (int top = 0; top < height; top += BLOCK_SIDE) {
        const int band = std::min(BLOCK_SIDE, height - top);
        const Texture drawn = FromColourBlocks(
            blocks.subspan(top / BLOCK_SIDE * rowOfBlocks, rowOfBlocks), width, band);
        const uint8_t* pixel = drawn.pixels.data();
        // The band's row 0 is its lowest, the face's row `height - top - band`.
        for (int y = height - top - band; y < height - top; ++y) {
            for (int x = 0; x < width; ++x, pixel += 4) {
                const Color32 colour{pixel[0], pixel[1], pixel[2], 255};
                Widen(rows[y], {colour, colour});
            }
        }
    }
    return rows;
}

}  // namespace

CubeTexture::PackedFace CubeTexture::Pack(const Texture& face) {
    PackedFace packed{ToColourBlocks(face), {}};
    packed.rows = RowsOf(packed.blocks, face.width, face.height);
    return packed;
}

CubeTexture::PackedFace CubeTexture::PackJpeg(std::span<const uint8_t> jpeg, int size) {
    const int blockRows = (size + BLOCK_SIDE - 1) / BLOCK_SIDE;
    const size_t rowOfBlocks = static_cast<size_t>(blockRows) * BLOCK_BYTES;
    PackedFace packed;
    packed.blocks.resize(rowOfBlocks * blockRows);
    int rowsTaken = 0;
    // A band of a row of blocks' height packs into that row of blocks alone.
    const auto take = [&](const Texture& band, int top) {
        if (band.width != size || top + band.height > size) return;
        const std::vector<uint8_t> blocks = ToColourBlocks(band);
        std::ranges::copy(blocks, packed.blocks.begin() + top / BLOCK_SIDE * rowOfBlocks);
        rowsTaken += band.height;
    };
    if (!Texture::DecodeJpegInBands(jpeg, BLOCK_SIDE, take) || rowsTaken != size) return {};
    packed.rows = RowsOf(packed.blocks, size, size);
    return packed;
}

void CubeTexture::SetFace(int index, PackedFace face) {
    faces[index] = std::move(face.blocks);
    rows[index] = std::move(face.rows);
}

void CubeTexture::FindPlainPart() {
    plainBelow = -1;
    const std::vector<RowRange>& bottomRows = rows[BOTTOM];
    if (bottomRows.empty()) return;
    // The colour halfway between the bottom's extremes: the bottom is plain when every pixel of
    // it lies within the tolerance of that.
    RowRange bottom = NONE;
    for (const RowRange& row : bottomRows) Widen(bottom, row);
    const auto middle = [](uint8_t low, uint8_t high) {
        return static_cast<uint8_t>((low + high + 1) / 2);
    };
    const Color32 plain{middle(bottom.low.r, bottom.high.r), middle(bottom.low.g, bottom.high.g),
                        middle(bottom.low.b, bottom.high.b), 255};
    if (!IsPlain(bottom, plain)) return;
    float below = 1;
    for (int i = 0; i < FACE_COUNT; ++i) {
        if (i == BOTTOM || rows[i].empty()) continue;
        const int height = static_cast<int>(rows[i].size());
        const int row = LowestRowNotPlain(rows[i], plain);
        if (row == height) continue;
        if (i == TOP) {
            below = std::min(below, TOP_FACE_LOWEST);
            continue;
        }
        // Filtering blends a texel into its neighbours: keep a texel's width below the row.
        const float faceY = -1 + 2 * static_cast<float>(row - 1) / static_cast<float>(height);
        below = std::min(below, LowestHeightAtOrAbove(std::max(faceY, -1.0f)));
    }
    plainBelow = below;
    plainColor = plain;
}

}  // namespace kerfu
