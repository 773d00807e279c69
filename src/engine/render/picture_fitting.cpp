#include "engine/render/picture_fitting.h"

#include <algorithm>
#include <cmath>

namespace kerfu::fitting {
namespace {

/// Below this, a triangle's corners hardly differ in the picture (as a share of its area).
constexpr float LEAST_PICTURE_AREA = 1e-9f;

/// The side held for one drawn `drawn` pixels across.
int HeldSide(int side, float drawn) {
    const float wanted = std::max(drawn * MARGIN, static_cast<float>(LEAST_SIDE));
    while (side % 2 == 0 && static_cast<float>(side / 2) >= wanted) side /= 2;
    return side;
}

}  // namespace

Vec2 DrawnSize(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
               const Mat4& toPixels) {
    Vec2 most(0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 at[3];
        Vec2 uv[3];
        for (int corner = 0; corner < 3; ++corner) {
            const DrawVertex& vertex = vertices[indices[i + corner]];
            const Vec4 clip = toPixels * Vec4(vertex.position, 1);
            at[corner] = Vec2(clip) / std::max(clip.w, 1e-6f);
            uv[corner] = Vec2(vertex.uv0);
        }
        // The screen's steps along the triangle's sides, and the picture's.
        const Vec2 side1 = at[1] - at[0];
        const Vec2 side2 = at[2] - at[0];
        const Vec2 step1 = uv[1] - uv[0];
        const Vec2 step2 = uv[2] - uv[0];
        const float det = step1.x * step2.y - step2.x * step1.y;
        if (std::abs(det) < LEAST_PICTURE_AREA) continue;
        // Where the screen goes for a step of the whole picture across, and one up.
        const Vec2 across = (side1 * step2.y - side2 * step1.y) / det;
        const Vec2 up = (side2 * step1.x - side1 * step2.x) / det;
        most = glm::max(most, Vec2(glm::length(across), glm::length(up)));
    }
    return most;
}

glm::ivec2 HeldSize(glm::ivec2 size, Vec2 drawn) {
    return {HeldSide(size.x, drawn.x), HeldSide(size.y, drawn.y)};
}

}  // namespace kerfu::fitting
