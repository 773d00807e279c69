/*
 * Builds the rectangle from four corner arcs and the flat strips between them, with a middle when
 * it is filled. The radii run clockwise from the bottom left, and one index stands for a corner
 * and for the strip that follows it. Building the mesh limits the radii to the present size but
 * leaves the stored ones alone.
 */
#include "ui/graphics/ui_rounded_rect.h"

#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(UIRoundedRect);

void UIRoundedRect::Declare(Fields<UIRoundedRect>& type) {
    type.Extends<ShapeGraphic>()
        .Field("cornerRadii", &UIRoundedRect::radii)
        .Field("cornerResolution", &UIRoundedRect::cornerResolution);
}

float UIRoundedRect::Limited(float radius) const {
    // A rectangle of 100 by 30 cuts a radius of 20 to 15, and a negative radius becomes 0.
    return std::max(std::min({radius, Area().width / 2, Area().height / 2}), 0.0f);
}

void UIRoundedRect::SetCornerRadii(std::span<const float> newRadii) {
    for (int i = 0; i < std::min<ptrdiff_t>(std::ssize(newRadii), 4); ++i) {
        if (radii[i] != newRadii[i]) radii[i] = Limited(newRadii[i]);
    }
    MarkMeshDirty();
}

Vec2 UIRoundedRect::UvAt(Vec2 position) const {
    return position / Area().Size() + 0.5f;
}

void UIRoundedRect::PopulateMesh(UIMesh& mesh) {
    const float w = Area().width;
    const float h = Area().height;
    // Also keeps UvAt from dividing by zero.
    if (w <= 0 || h <= 0) return;
    // Limited again, for a bar that has shrunk below its corners.
    const std::array r = {Limited(radii[0]), Limited(radii[1]), Limited(radii[2]),
                          Limited(radii[3])};
    for (int corner = 0; corner < 4; ++corner) DrawCorner(mesh, corner, r[corner]);

    const auto depth = [&](int corner) { return IsBorder() ? borderSize : r[corner]; };
    // In a filled shape each strip is as deep as the radius of the corner before it. With the
    // middle, the strips then tile the rest without gap or overlap, even when all four radii
    // differ.
    DrawFill(mesh, {0, r[0]}, {depth(0), h - r[1]});
    DrawFill(mesh, {r[1], h - depth(1)}, {w - r[2], h});
    DrawFill(mesh, {w - depth(2), r[3]}, {w, h - r[2]});
    DrawFill(mesh, {r[0], 0}, {w - r[3], depth(3)});
    if (!IsBorder()) DrawFill(mesh, {r[0], r[3]}, {w - r[2], h - r[1]});
}

void UIRoundedRect::DrawCorner(UIMesh& mesh, int index, float radius) const {
    const Vec2 side(index < 2 ? -1 : 1, index == 1 || index == 2 ? 1 : -1);
    const Vec2 centre = Area().Center() + side * (Area().Size() / 2.0f - radius);
    const float inner = IsBorder() ? radius - borderSize : 0;
    const int segments = std::max(cornerResolution, 1);
    const float step = 90 / static_cast<float>(segments);
    // A step of 0 has no sag, so the rim is inset by the fixed margin alone.
    const EdgeStyle edge = EdgeOfArc(radius, 0, borderSize);

    Vec2 previous(side.x, 0);
    for (int k = 1; k <= segments; ++k) {
        const float angle = step * static_cast<float>(k) * DEG_TO_RAD;
        const Vec2 next = side * Vec2(std::cos(angle), std::sin(angle));
        // Without a border the last two points meet at the arc's centre, and the second triangle
        // has no area.
        for (const Vec2& offset :
             {previous * radius, next * radius, next * inner, previous * inner}) {
            const Vec2 inDisc = radius > 0 ? offset / radius : Vec2();
            AddPoint(mesh, centre + offset, UvAt(centre + offset), inDisc, edge);
        }
        CloseFace(mesh, 4);
        previous = next;
    }
}

void UIRoundedRect::DrawFill(UIMesh& mesh, Vec2 from, Vec2 to) const {
    for (const Vec2& corner : {from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)}) {
        const Vec2 position = Area().Min() + corner;
        // A radius of 0 returns early from EdgeOfArc, so a strip gets only the choice of picture
        // or plain.
        AddPoint(mesh, position, UvAt(position), {}, EdgeOfArc(0, 0, 0));
    }
    CloseFace(mesh, 4);
}

}  // namespace kerfu
