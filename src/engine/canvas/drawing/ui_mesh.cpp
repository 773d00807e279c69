#include "engine/canvas/drawing/ui_mesh.h"

#include <array>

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

void UIMesh::AddBox(const RoundedBox& box) {
    const float halfSide = std::min(box.area.width, box.area.height) / 2;
    if (halfSide <= 0) return;
    const float radius =
        std::min(std::max({box.radius, box.frame + MIN_RADIUS, box.blur / 2}), halfSide);
    const float reach = radius + EDGE_MARGIN + box.blur / 2;
    const EdgeStyle edge{EdgeStyle::Source::Plain, 0, box.blur / radius, box.frame / radius};

    // Each corner is a quarter of the unit disc; the slices between them stretch its axes.
    const Vec2 innerMin = box.area.Min() + radius;
    const Vec2 innerMax = box.area.Max() - radius;
    const std::array<float, 4> outwards = {-reach, 0, 0, reach};
    for (size_t i = 0; i < 16; ++i) {
        const size_t column = i % 4;
        const size_t row = i / 4;
        const Vec2 offset(outwards[column], outwards[row]);
        const Vec2 position =
            Vec2((column < 2 ? innerMin : innerMax).x, (row < 2 ? innerMin : innerMax).y) + offset;
        const Color color = Lerp(box.bottom, box.top, (position.y - box.area.y) / box.area.height);
        UIVertex& vertex = AddVertex(position, ToColor32(color), {});
        vertex.uv0 = {0, 0, offset / radius};
        vertex.uv1 = edge.Pack();
    }
    JoinNineSlices();
}

}  // namespace kerfu
