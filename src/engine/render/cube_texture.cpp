#include "engine/render/cube_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/colour_blocks.h"

namespace kerfu {
namespace {

constexpr int BOTTOM = 3;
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

}  // namespace

CubeTexture::PackedFace CubeTexture::Pack(const Texture& face) {
    PackedFace packed{ToColourBlocks(face), {}};
    // The rows are read from what the blocks stand for, as the device draws it, not from the
    // picture before packing.
    const Texture drawn = FromColourBlocks(packed.blocks, face.width, face.height);
    packed.rows.resize(drawn.height);
    const uint8_t* pixel = drawn.pixels.data();
    for (RowRange& row : packed.rows) {
        row = NONE;
        for (int x = 0; x < drawn.width; ++x, pixel += 4) {
            const Color32 colour{pixel[0], pixel[1], pixel[2], 255};
            Widen(row, {colour, colour});
        }
    }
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
