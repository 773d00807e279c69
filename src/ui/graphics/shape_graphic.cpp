/*
 * Works out how far inside its triangles a shape's smoothed rim lies, and packs that into each
 * vertex with its place in a unit disc; subclasses add three or four points and then close them
 * into a face.
 */
#include "ui/graphics/shape_graphic.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

/// In canvas units: the smoothed edge has to lie inside the triangles.
constexpr float EDGE_INSET = 0.5f;

}  // namespace

void ShapeGraphic::Declare(Fields<ShapeGraphic>& type) {
    type.Extends<Graphic>()
        .Field("shapeFillMode", &ShapeGraphic::shapeFillMode)
        .Field("borderSize", &ShapeGraphic::borderSize)
        .Field("texture", &ShapeGraphic::texture);
}

EdgeStyle ShapeGraphic::EdgeOfArc(float radius, float stepDegrees, float border) const {
    EdgeStyle edge{texture ? EdgeStyle::Source::Picture : EdgeStyle::Source::Plain};
    if (radius <= EDGE_INSET) return edge;
    // An arc of very few pieces is meant to be a polygon.
    const float sag = 1 - std::cos(stepDegrees * DEG_TO_RAD / 2);
    // The sag is how far a piece's midpoint falls inside the arc. At radius 100, pieces of 11.25
    // degrees sag by 0.48 units, which adds 0.0048 to the inset's 0.005; pieces of 120 degrees sag
    // by 50, so only the inset counts.
    edge.level = EDGE_INSET / radius + (sag * radius < 2 ? sag : 0);
    if (IsBorder() && border < radius) edge.hole = (border - EDGE_INSET) / radius;
    return edge;
}

void ShapeGraphic::AddPoint(UIMesh& mesh, Vec2 position, Vec2 uv, Vec2 inDisc,
                            const EdgeStyle& edge) const {
    UIVertex& vertex = mesh.AddVertex(position, ToColor32(GetColor()), uv);
    vertex.uv0 = {uv, edge.level > 0 ? inDisc : Vec2()};
    vertex.uv1 = edge.Pack();
}

void ShapeGraphic::CloseFace(UIMesh& mesh, uint32_t corners) {
    const uint32_t first = mesh.Count() - corners;
    // The vertices must have been added in order around the face.
    mesh.AddTriangle(first, first + 2, first + 1);
    if (corners == 4) mesh.AddTriangle(first, first + 3, first + 2);
}

}  // namespace kerfu
