#include "engine/canvas/box.h"

#include "engine/scene/fields.h"

namespace kerfu {
namespace {

/// Multiplies the face's colour. A plain grey would make pale faces look dirty.
constexpr Color LIP_SHADE{0.76f, 0.68f, 0.66f, 1};
constexpr float SHADOW_ALPHA = 0.35f;
constexpr float HIGHLIGHT_WIDTH = 3;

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

void Box::PopulateMesh(UIMesh& mesh) {
    const Rect area = Area();
    const Color color = GetColor();
    const auto add = [&](const Rect& layer, float rounding, Color flat) {
        mesh.AddBox({layer, rounding, flat, flat});
    };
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
    if (lip > 0) add(Shrunk(area, outline), inner, color * LIP_SHADE);
    if (shine > 0) add(Shrunk(area, outline, lip), inner, lit(2 * shine));
    const float highlight = shine > 0 ? HIGHLIGHT_WIDTH : 0;
    mesh.AddBox({Shrunk(area, outline, lip, highlight), inner, lit(shine), color, frame});
}

}  // namespace kerfu
