/*
 * Builds the mesh of a sprite or a plain rectangle, whole or partly filled. PopulateMesh takes one
 * of three paths: nine slices for a sprite with a border, a fan for the two turning fills, and
 * otherwise one quad. The last two cut the area and the uv by the same fractions, so a picture is
 * uncovered and not squeezed.
 */
#include "engine/canvas/image.h"

#include "engine/scene/fields.h"

namespace kerfu {
namespace {

/// `part` is in fractions of `whole`.
Rect PartOf(const Rect& whole, const Rect& part) {
    return Rect::FromCorners(whole.Min() + whole.Size() * part.Min(),
                             whole.Min() + whole.Size() * part.Max());
}

// Right at 0.25 gives {0.75, 0, 0.25, 1}. The turning fills reach the default from AddSlices, and
// then grow from the left.
Rect FilledPart(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::Bottom: return {0, 0, 1, amount};
        case Image::Fill::Right: return {1 - amount, 0, amount, 1};
        case Image::Fill::Top: return {0, 1 - amount, 1, amount};
        default: return {0, 0, amount, 1};
    }
}

/// A fan from twelve o'clock whose rim follows the rectangle. Negative turns run anticlockwise.
void AddSweep(UIMesh& mesh, const Rect& area, const Rect& uv, Color32 color, float turns) {
    const auto add = [&](Vec2 point) {
        mesh.AddVertex(area.Center() + area.Size() * point, color, uv.Center() + uv.Size() * point);
    };
    add({0, 0});
    // 0.3 turns need 3 steps, which end at 1/8, 1/4 and 0.3. Corners lie on odd eighths, so no
    // triangle cuts one off.
    const int eighths = CeilToInt(std::abs(turns) * 8);
    for (int i = 0; i <= eighths; ++i) {
        const float angle =
            2 * PI * (i == eighths ? turns : Sign(turns) * static_cast<float>(i) / 8);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component moves the point from the circle to the square's rim:
        // (0.71, 0.71) becomes the corner (0.5, 0.5).
        add(direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
        // Index 0 is the middle only if the mesh was empty at the start.
        if (i > 0) mesh.AddTriangle(0, mesh.Count() - 2, mesh.Count() - 1);
    }
}

}  // namespace

KERFU_COMPONENT(Image);

void Image::Declare(Fields<Image>& type) {
    type.Extends<Graphic>()
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Field("fill", &Image::fill)
        .Field("preserveAspect", &Image::preserveAspect);
}

Rect Image::GetDrawingDimensions(bool shouldPreserveAspect) const {
    Rect area = Area();
    const Vec2 size = sprite ? sprite->Size() : Vec2();
    const Vec2 pixels(RoundToInt(size.x), RoundToInt(size.y));
    if (pixels.x <= 0 || pixels.y <= 0) return area;
    if (shouldPreserveAspect && area.width > 0 && area.height > 0) {
        // The origin is the pivot, so scaling about it keeps the pivot in place.
        const float widening = size.x / size.y / (area.width / area.height);
        // A 200 by 100 sprite in a square of 100 has a widening of 2, so it is drawn 100 by 50.
        const Vec2 scale = widening > 1 ? Vec2(1, 1 / widening) : Vec2(widening, 1);
        area = Rect::FromCorners(area.Min() * scale, area.Max() * scale);
    }
    // In pixels, in the order left, bottom, right, top.
    const Vec4& padding = sprite->padding;
    return PartOf(area, Rect::FromCorners(Vec2(padding.x, padding.y) / pixels,
                                          1.0f - Vec2(padding.z, padding.w) / pixels));
}

void Image::PopulateMesh(UIMesh& mesh) {
    if (fillAmount <= 0) return;
    if (sprite && sprite->border != Vec4(0)) return AddSlices(mesh);
    const Rect area = GetDrawingDimensions(preserveAspect);
    const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    const Color32 color = ToColor32(GetColor());
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        AddSweep(mesh, area, uv, color, fill == Fill::Clockwise ? fillAmount : -fillAmount);
    } else {
        const Rect part = FilledPart(fill, fillAmount);
        mesh.AddQuad(PartOf(area, part), color, PartOf(uv, part));
    }
}

void Image::AddSlices(UIMesh& mesh) const {
    const Rect area = PartOf(Area(), FilledPart(fill, fillAmount));
    const Vec2 low(sprite->border.x, sprite->border.y);
    const Vec2 high(sprite->border.z, sprite->border.w);
    // Borders of 20 and 20 in a width of 30 give 0.75 and become 15 each. The tighter axis rules
    // both, so corners keep their shape; the 1 avoids a division by zero on an axis without
    // borders.
    const Vec2 room = area.Size() / glm::max(low + high, 1.0f);
    const float shrink = Clamp01(std::min(room.x, room.y));
    const Vec2 texel = sprite->uv.Size() / glm::max(sprite->Size(), 1.0f);
    const Rect& uv = sprite->uv;

    const std::array cuts = {area.Min(), area.Min() + low * shrink, area.Max() - high * shrink,
                             area.Max()};
    // Not shrunk, so a smaller corner still shows its whole picture.
    const std::array uvCuts = {uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()};
    for (size_t i = 0; i < 16; ++i) {
        mesh.AddVertex({cuts[i % 4].x, cuts[i / 4].y}, ToColor32(GetColor()),
                       {uvCuts[i % 4].x, uvCuts[i / 4].y});
    }
    mesh.JoinNineSlices();
}

}  // namespace kerfu
