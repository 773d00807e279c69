#include "engine/render/cube_texture.h"

#include <cmath>

namespace kerfu {
namespace {

constexpr int BOTTOM = 3;
constexpr int TOP = 2;
/// Within this much a channel, a texel counts as the plain colour: pictures stored with loss
/// keep a flat area a step or two off.
constexpr int PLAIN_TOLERANCE = 3;
/// The height of the top face's lowest corner, 1 / sqrt(3): all of that face lies above it.
const float TOP_FACE_LOWEST = 1 / std::sqrt(3.0f);

bool IsPlain(Color32 texel, Color32 plain) {
    return std::abs(texel.r - plain.r) <= PLAIN_TOLERANCE &&
           std::abs(texel.g - plain.g) <= PLAIN_TOLERANCE &&
           std::abs(texel.b - plain.b) <= PLAIN_TOLERANCE;
}

/// The lowest row, counted from the bottom, that holds a texel other than `plain`; `height`
/// when there is none.
int LowestRowNotPlain(const Texture& face, Color32 plain) {
    if (face.format != Texture::Format::Rgba) return 0;
    face.Unpack();
    if (face.pixels.size() != static_cast<size_t>(face.width) * face.height * 4) return 0;
    const uint8_t* texel = face.pixels.data();
    for (int y = 0; y < face.height; ++y) {
        for (int x = 0; x < face.width; ++x, texel += 4) {
            if (!IsPlain({texel[0], texel[1], texel[2], texel[3]}, plain)) return y;
        }
    }
    return face.height;
}

/// The height of the lowest direction through a side face at or above `faceY` (from -1 at
/// its lower edge to 1 at its upper one). Below the middle that is in the face's middle,
/// above it at the face's side edges.
float LowestHeightAtOrAbove(float faceY) {
    const float across = faceY < 0 ? 0.0f : 1.0f;
    return faceY / std::sqrt(1 + across * across + faceY * faceY);
}

/// As the device stores it.
Color32 Stored(Color32 color, bool compact) {
    if (!compact) return color;
    const auto round = [](uint8_t channel, int bits) {
        const int levels = (1 << bits) - 1;
        return static_cast<uint8_t>((channel * levels + 127) / 255 * 255 / levels);
    };
    return {round(color.r, 5), round(color.g, 6), round(color.b, 5), color.a};
}

}  // namespace

void CubeTexture::FindPlainPart() {
    plainBelow = -1;
    const Texture* bottom = faces[BOTTOM].get();
    if (!bottom || bottom->width == 0 || bottom->format != Texture::Format::Rgba) return;
    const Color32 plain = bottom->GetPixel(bottom->width / 2, bottom->height / 2);
    if (LowestRowNotPlain(*bottom, plain) < bottom->height) return;
    float below = 1;
    for (int i = 0; i < FACE_COUNT; ++i) {
        if (i == BOTTOM || !faces[i]) continue;
        const Texture& face = *faces[i];
        const int row = LowestRowNotPlain(face, plain);
        if (row == face.height) continue;
        if (i == TOP) {
            below = std::min(below, TOP_FACE_LOWEST);
            continue;
        }
        // Filtering blends a texel into its neighbours: keep a texel's width below the row.
        const float faceY = -1 + 2 * static_cast<float>(row - 1) / static_cast<float>(face.height);
        below = std::min(below, LowestHeightAtOrAbove(std::max(faceY, -1.0f)));
    }
    plainBelow = below;
    plainColor = Stored(plain, compact);
}

}  // namespace kerfu
