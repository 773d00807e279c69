/*
 * Builds a strip of quads whose upper edge follows a curve while the lower edge stays flat. The
 * full height of the sprite is mapped onto every column, so a low curve squeezes the picture
 * instead of cutting it off.
 */
#include "ui/graphics/curve_image.h"

#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(CurveImage);

void CurveImage::Declare(Fields<CurveImage>& type) {
    type.Extends<Image>()
        .Field("curveTop", &CurveImage::curveTop)
        .Field("xSegments", &CurveImage::xSegments);
}

void CurveImage::PopulateMesh(UIMesh& mesh) {
    if (!GetSprite()) return Image::PopulateMesh(mesh);
    // Also keeps the division by xSegments below from dividing by zero.
    if (xSegments <= 0) return;
    const Rect area = GetDrawingDimensions(preserveAspect);
    const Rect& uv = GetSprite()->uv;
    const Color32 color = ToColor32(GetColor());
    // One column more than there are segments: 4 segments give 5 columns, 10 vertices and 8
    // triangles.
    for (int i = 0; i <= xSegments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(xSegments);
        const float x = area.x + area.width * t;
        const float u = uv.x + uv.width * t;
        const uint32_t top = mesh.Count();
        mesh.AddVertex({x, area.y + area.height * curveTop.Evaluate(t)}, color, {u, uv.Max().y});
        mesh.AddVertex({x, area.y}, color, {u, uv.y});
        if (i == xSegments) break;
        // top + 2 and top + 3 belong to the next column, added in the next round; hence the break
        // at the last one.
        mesh.AddTriangle(top, top + 2, top + 1);
        mesh.AddTriangle(top + 1, top + 2, top + 3);
    }
}

}  // namespace kerfu
