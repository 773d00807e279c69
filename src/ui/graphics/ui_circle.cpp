/*
 * Builds a disc, pie or ring from pieces around the origin, each with its own vertices so that a
 * texture can repeat per piece.
 */
#include "ui/graphics/ui_circle.h"

#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(UICircle);

void UICircle::Declare(Fields<UICircle>& type) {
    type.Extends<ShapeGraphic>()
        .Field("resolution", &UICircle::resolution)
        .Field("fillAmount", &UICircle::fillAmount)
        .Field("textureFillMode", &UICircle::textureFillMode);
}

void UICircle::PopulateMesh(UIMesh& mesh) {
    const std::array<Vec2, 4> segmentUvs = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    // Rounding down keeps whole pieces, and the step then stretches them to the exact sweep: 0.3
    // of 32 gives 9 pieces of 12 degrees. The minimum of one avoids a division by zero.
    const int segments = std::max(FloorToInt(fillAmount * static_cast<float>(resolution)), 1);
    const float step = fillAmount * 360 / static_cast<float>(segments);
    const float radius = std::min(Area().width, Area().height) / 2;
    const float hole = IsBorder() ? 1 - borderSize : 0;
    const uint32_t corners = IsBorder() ? 4 : 3;
    const EdgeStyle edge = EdgeOfArc(radius, step, borderSize * radius);

    Vec2 previous(1, 0);
    for (int k = 1; k <= segments; ++k) {
        const float angle = step * static_cast<float>(k) * DEG_TO_RAD;
        const Vec2 next(std::cos(angle), std::sin(angle));
        // In order around the piece. Without a border only the first three are used, and the third
        // is the centre because the hole is 0.
        const std::array points = {previous, next, next * hole, previous * hole};
        for (uint32_t j = 0; j < corners; ++j) {
            const bool perSegment = textureFillMode == TextureFillMode::Segment;
            const Vec2 uv = perSegment ? segmentUvs[j] : (points[j] + 1.0f) * 0.5f;
            AddPoint(mesh, points[j] * radius, uv, points[j], edge);
        }
        CloseFace(mesh, corners);
        previous = next;
    }
}

}  // namespace kerfu
