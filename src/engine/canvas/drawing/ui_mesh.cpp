#include "engine/canvas/drawing/ui_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kerfu {
namespace {

/// In canvas units: room around a box for its smoothed edge.
constexpr float EDGE_MARGIN = 1.5f;
/// A smaller corner leaves the shader too little slope to smooth the edge with.
constexpr float MIN_RADIUS = 2;

}  // namespace

void UIMesh::Clear() {
    vertices.clear();
    indices.clear();
}

UIVertex& UIMesh::AddVertex(Vec2 position, Color32 color, Vec2 uv) {
    return vertices.emplace_back(UIVertex{{position, 0}, color, {uv, 0, 0}});
}

void UIMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void UIMesh::AddQuad(const Rect& area, Color32 color, const Rect& uv, const EdgeStyle& edge) {
    const uint32_t first = Count();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        AddVertex(area.Min() + area.Size() * corner, color, uv.Min() + uv.Size() * corner).uv1 =
            edge.Pack();
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void UIMesh::JoinNineSlices() {
    const uint32_t first = Count() - 16;
    for (uint32_t slice = 0; slice < 9; ++slice) {
        const uint32_t corner = first + slice / 3 * 4 + slice % 3;
        AddTriangle(corner, corner + 4, corner + 5);
        AddTriangle(corner + 5, corner + 1, corner);
    }
}

float RoundedBox::Rounding() const {
    const float halfSide = std::min(area.width, area.height) / 2;
    return std::min(std::max({radius, frame + MIN_RADIUS, blur / 2}), halfSide);
}

void UIMesh::AddBox(const RoundedBox& box) {
    if (std::min(box.area.width, box.area.height) <= 0) return;
    const float radius = box.Rounding();
    const float margin = EDGE_MARGIN + box.blur / 2;
    const EdgeStyle edge{EdgeStyle::Source::Plain, 0, box.blur / radius, box.frame / radius};
    // Each corner is a quarter of the unit disc; the slices between them stretch its axes.
    const Vec2 innerMin = box.area.Min() + radius;
    const Vec2 innerMax = box.area.Max() - radius;
    const auto add = [&](Vec2 position, Vec2 offset) {
        const Color color = Lerp(box.bottom, box.top, (position.y - box.area.y) / box.area.height);
        UIVertex& vertex = AddVertex(position, ToColor32(color), {});
        vertex.uv0 = {0, 0, offset / radius};
        vertex.uv1 = edge.Pack();
    };

    const float reach = radius + margin;
    // Nearer the middle than this, a frame shows nothing.
    const float hollow = radius - box.frame - margin;
    if (box.frame <= 0 || hollow <= 0) {
        const std::array<float, 4> outwards = {-reach, 0, 0, reach};
        for (size_t i = 0; i < 16; ++i) {
            const size_t column = i % 4;
            const size_t row = i / 4;
            const Vec2 offset(outwards[column], outwards[row]);
            add(Vec2((column < 2 ? innerMin : innerMax).x, (row < 2 ? innerMin : innerMax).y) +
                    offset,
                offset);
        }
        JoinNineSlices();
        return;
    }

    // A frame is a ring of bands: the outer rim of each corner runs along tangents to the circle
    // just beyond the edge, and the inner one along chords of the circle just inside the hole.
    const int segments = std::clamp(static_cast<int>(std::ceil(reach / 10)), 2, 8);
    const float step = PI / 2 / static_cast<float>(segments);
    const float tangent = reach / std::cos(step / 2);
    const uint32_t first = Count();
    const std::array<Vec2, 4> centres = {Vec2(innerMax.x, innerMin.y), innerMax,
                                         Vec2(innerMin.x, innerMax.y), innerMin};
    // Exact at the quarters, so that the bands meet the corners along the same lines.
    const std::array<Vec2, 5> axes = {Vec2(0, -1), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0),
                                      Vec2(0, -1)};
    for (size_t corner = 0; corner < 4; ++corner) {
        const float start = (static_cast<float>(corner) - 1) * PI / 2;
        const auto direction = [&](int k, float half = 0) {
            if (half == 0 && k == 0) return axes[corner];
            if (half == 0 && k == segments) return axes[corner + 1];
            const float angle = start + step * (static_cast<float>(k) - half);
            return Vec2(std::cos(angle), std::sin(angle));
        };
        const Vec2 centre = centres[corner];
        // Outer and inner vertices by turns, in order round the corner.
        add(centre + reach * axes[corner], reach * axes[corner]);
        for (int k = 0; k <= segments; ++k) {
            if (k > 0) add(centre + tangent * direction(k, 0.5f), tangent * direction(k, 0.5f));
            add(centre + hollow * direction(k), hollow * direction(k));
        }
        add(centre + reach * axes[corner + 1], reach * axes[corner + 1]);
    }
    const auto perCorner = static_cast<uint32_t>(2 * segments + 3);
    for (uint32_t corner = 0; corner < 4; ++corner) {
        const uint32_t base = first + corner * perCorner;
        for (uint32_t i = 0; i + 2 < perCorner; ++i) {
            AddTriangle(base + i, base + i + 1, base + i + 2);
        }
        // The straight band to the next corner, when there is one.
        const uint32_t next = first + (corner + 1) % 4 * perCorner;
        if (vertices[base + perCorner - 1].position == vertices[next].position) continue;
        AddTriangle(base + perCorner - 2, base + perCorner - 1, next);
        AddTriangle(next, next + 1, base + perCorner - 2);
    }
}

}  // namespace kerfu
