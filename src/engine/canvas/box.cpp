#include "engine/canvas/box.h"

#include <limits>

#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

/// Multiplies the face's colour. A plain grey would make pale faces look dirty.
constexpr Color LIP_SHADE{0.76f, 0.68f, 0.66f, 1};
constexpr float SHADOW_ALPHA = 0.35f;
constexpr float HIGHLIGHT_WIDTH = 3;

/// In canvas units: how far a band reaches under the face, past its smoothed edge.
constexpr float UNDER_FACE = 2;

Vec2 CornerCentre(const RoundedBox& box, float radius, Vec2 side) {
    return box.area.Center() + side * (box.area.Size() / 2.0f - radius);
}

/// How deep from the rim of `layer` reaches the part of it that `face`, lying within it, leaves
/// bare. Both are a core grown by a radius; `layer` worn down by a depth lies within `face` when
/// it reaches no further than `face` in any direction.
float ShowingDepth(const RoundedBox& layer, const RoundedBox& face) {
    const float layerRadius = layer.Rounding();
    const float faceRadius = face.Rounding();
    float beyond = -std::numeric_limits<float>::infinity();
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Within this quarter of the directions, both cores reach furthest at these corners.
        const Vec2 out =
            side * (CornerCentre(layer, layerRadius, side) - CornerCentre(face, faceRadius, side));
        beyond =
            std::max(beyond, out.x >= 0 && out.y >= 0 ? glm::length(out) : std::max(out.x, out.y));
    }
    return layerRadius - faceRadius + beyond;
}

/// Under an opaque face, only a frame of a layer shows: one wide enough to reach under the face.
/// Where that would change the layer's corners, the layer stays whole.
RoundedBox Band(RoundedBox layer, const RoundedBox& face) {
    const float rounding = layer.Rounding();
    RoundedBox band = layer;
    band.frame = ShowingDepth(layer, face) + UNDER_FACE;
    return band.Rounding() == rounding ? band : layer;
}

Rect Shrunk(const Rect& area, float all, float bottom = 0, float top = 0) {
    return Rect::FromCorners(area.Min() + Vec2(all, all + bottom),
                             area.Max() - Vec2(all, all + top));
}

}  // namespace

KERFU_COMPONENT(Box);

void Box::Declare(Fields<Box>& type) {
    type.Extends<Graphic>()
        .Field("radius", &Box::radius)
        .Field("outline", &Box::outline)
        .Field("outlineColor", &Box::outlineColor)
        .Field("lip", &Box::lip)
        .Field("shine", &Box::shine)
        .Field("shadow", &Box::shadow)
        .Field("frame", &Box::frame);
}

void Box::Draw(CanvasPainter& painter) {
    // Seen through, or as a silhouette, the face shows the layers under it whole.
    const auto* silhouette = Object()->Get<UIShadow>();
    Change(inOpaqueGroup, painter.state.alpha >= 1 && !(silhouette && silhouette->IsEnabled()));
    Graphic::Draw(painter);
}

void Box::PopulateMesh(UIMesh& mesh) {
    const Rect area = Area();
    const Color color = GetColor();
    const auto lit = [&](float amount) {
        return Lerp(color, Color::White().WithAlpha(color.a), amount);
    };

    if (shadow > 0) {
        const Color shade = outlineColor.WithAlpha(SHADOW_ALPHA * color.a);
        mesh.AddBox({Shrunk(area, 0, -shadow, shadow), radius, shade, shade, 0, shadow});
    }
    if (outline > 0) {
        // A frame, so that a see-through face doesn't show it; it reaches a little under the face.
        const Color line = outlineColor.WithAlpha(outlineColor.a * color.a);
        mesh.AddBox({area, radius, line, line, outline + 1});
    }
    const float inner = radius - outline;
    const float highlight = shine > 0 ? HIGHLIGHT_WIDTH : 0;
    const RoundedBox face{Shrunk(area, outline, lip, highlight), inner, lit(shine), color, frame};
    const bool faceHides = inOpaqueGroup && frame <= 0 && color.a >= 1;
    const auto add = [&](const Rect& layer, Color flat) {
        const RoundedBox whole{layer, inner, flat, flat};
        mesh.AddBox(faceHides ? Band(whole, face) : whole);
    };
    if (lip > 0) add(Shrunk(area, outline), color * LIP_SHADE);
    if (shine > 0) add(Shrunk(area, outline, lip), lit(2 * shine));
    mesh.AddBox(face);
}

}  // namespace kerfu
