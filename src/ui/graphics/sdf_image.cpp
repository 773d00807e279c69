/*
 * Draws a sprite that stores a distance field, with optional gradient, outline and shadow.
 * PopulateMesh builds the quad and AddEffects packs the effect settings into spare vertex streams,
 * as fractions of the picture's diagonal. Draw unpacks them into separate layers, each a restyled
 * copy of the mesh. The two sides must agree on what each stream holds, and pixelsPerUnit carries
 * the scale from one to the other.
 */
#include "ui/graphics/sdf_image.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

constexpr float SOFTNESS = 0.125f;
constexpr float EDGE = 0.5f;
constexpr float AA_MAX = 0.49f;
constexpr float ZERO_OFFSET_SQUARED = 9.9999994e-11f;
constexpr size_t GRADIENT_SIZE = 4;

/// How much the field of the game's silhouettes changes over a picture's diagonal.
constexpr float FIELD_PER_DIAGONAL = 11;
/// Below this level an outline would reach the flat part of the field and fill the whole quad.
constexpr float MIN_LEVEL = 0.08f;

Color32 ColorOf(Vec3 rgb, float alpha) {
    return ToColor32({rgb.r, rgb.g, rgb.b, alpha});
}

}  // namespace

KERFU_COMPONENT(SdfImage);

void SdfImage::Declare(Fields<SdfImage>& type) {
    type.Extends<Image>()
        .Field("antiAliasScale", &SdfImage::antiAliasScale)
        .Field("colors", &SdfImage::colors)
        .Field("outlineScale", &SdfImage::outlineScale)
        .Field("outlineColor", &SdfImage::outlineColor)
        .Field("outlineColors", &SdfImage::outlineColors)
        .Field("shadowOffset", &SdfImage::shadowOffset)
        .Field("shadowColor", &SdfImage::shadowColor)
        .Field("shadowColors", &SdfImage::shadowColors)
        .Field("shadowSpread", &SdfImage::shadowSpread);
}

SdfImage::VertexColors SdfImage::AssignColors(const std::vector<Color>& input, Color single) {
    // A list of any other length than four is ignored in favour of the single colour.
    if (input.size() != GRADIENT_SIZE) return {single, single, single, single, single};
    const Color mean = (input[0] + input[1] + input[2] + input[3]) * 0.25f;
    // Slot 0 is for the centre vertex; the rest follow the order in which the quad's corners are
    // added.
    return {mean, input[3], input[0], input[1], input[2]};
}

bool SdfImage::UsingGradient() const {
    return colors.size() == GRADIENT_SIZE || outlineColors.size() == GRADIENT_SIZE ||
           shadowColors.size() == GRADIENT_SIZE;
}

bool SdfImage::HasShadow() const {
    return LengthSquared(shadowOffset) >= ZERO_OFFSET_SQUARED;
}

void SdfImage::PopulateMesh(UIMesh& mesh) {
    const Sprite* sprite = GetSprite().get();
    if (!sprite) return Image::PopulateMesh(mesh);
    const Rect area = GetDrawingDimensions(preserveAspect);
    const Color32 color = ToColor32(GetColor());
    // Added first, so that it becomes vertex 0 and the corners 1 to 4, as the indices below and
    // the colour slots expect.
    if (UsingGradient()) mesh.AddVertex(area.Center(), color, sprite->uv.Center());
    mesh.AddQuad(area, color, sprite->uv);
    // Replaces the quad's two triangles with four around the centre, so the colours blend through
    // their mean instead of along one diagonal. The fixed indices need a mesh that was empty
    // before.
    if (UsingGradient()) mesh.indices = {0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4};

    const Canvas* canvas = FindCanvas();
    pixelsPerUnit = (canvas ? canvas->ScaleFactor() : 1) * antiAliasScale;
    const float diagonal = glm::length(area.Size()) * pixelsPerUnit;
    const Vec4& padding = sprite->padding;
    const Vec2 pixels = sprite->Size() - Vec2(padding.x + padding.z, padding.y + padding.w);
    // The band widens as the picture shrinks: a sprite 500 pixels across its diagonal gives 0.25
    // when drawn at 250, and 0.0625 at 1000. The cap keeps both edges of the band between 0 and 1.
    const float band =
        diagonal > 0 ? std::min(AA_MAX, SOFTNESS * glm::length(pixels) / diagonal) : AA_MAX;
    for (UIVertex& vertex : mesh.vertices) {
        vertex.uv1 = {EDGE - band, EDGE + band, 0, 0};
        vertex.normal = {0, 0, -1};
        // The -1 also marks a mesh without effects: Draw clamps it to 0 and gets no outline
        // growth.
        vertex.tangent = {1, 0, 0, -1};
    }
    if (UsingGradient() || outlineScale > 0 || HasShadow()) AddEffects(mesh, diagonal);
}

void SdfImage::AddEffects(UIMesh& mesh, float diagonal) const {
    const VertexColors fills = AssignColors(colors, GetColor());
    const VertexColors shadows = AssignColors(shadowColors, shadowColor);
    const VertexColors outlines = AssignColors(outlineColors, outlineColor);
    const float perPixel = diagonal > 0 ? 1 / diagonal : 0;
    // Without a gradient there is no centre vertex, so the mean in slot 0 is skipped.
    size_t corner = UsingGradient() ? 0 : 1;
    for (UIVertex& vertex : mesh.vertices) {
        vertex.color = ToColor32(fills[corner]);
        vertex.uv2 = {shadowSpread, shadows[corner].a, 0, 0};
        vertex.uv3 = {HasShadow() ? shadowOffset * perPixel : Vec2(), 0, 0};
        vertex.normal = shadows[corner].Rgb();
        // The fourth component carries the outline's width, which leaves no room here for the
        // outline colour's alpha.
        vertex.tangent = {outlines[corner].Rgb(), std::max(outlineScale, 0.0f) * perPixel};
        ++corner;
    }
}

void SdfImage::Draw(CanvasPainter& painter) {
    if (!GetSprite()) return Image::Draw(painter);

    // The streams become up to three layers for the canvas's one shader. It measures the edge's
    // band itself, which also holds for a picture that an animation scales.
    const auto drawLayer = [&](auto restyle) {
        // A fresh copy for each layer, so that one layer's changes do not leak into the next.
        layer = GetMesh();
        for (UIVertex& vertex : layer.vertices) {
            // pixelsPerUnit cancels out against the packed width: an outline of 4 on a diagonal of
            // 200 units grows by 4 * 11 / 200 = 0.22 and puts the level at 0.28. A width of 10
            // would go below zero and is held at MIN_LEVEL.
            const float growth =
                std::max(vertex.tangent.w, 0.0f) * pixelsPerUnit * FIELD_PER_DIAGONAL;
            EdgeStyle edge{EdgeStyle::Source::DistanceField, std::max(EDGE - growth, MIN_LEVEL)};
            restyle(vertex, edge, ToColor(vertex.color).a);
            vertex.uv1 = edge.Pack();
        }
        painter.Add(layer, MainTexture());
    };
    const float diagonal = glm::length(GetDrawingDimensions(preserveAspect).Size());
    // Layers are added from back to front: shadow, outline, fill. The shadow keeps the lowered
    // level, so it is cast by the outlined shape.
    if (HasShadow()) {
        drawLayer([&](UIVertex& vertex, EdgeStyle& edge, float alpha) {
            // Undoes the division by the diagonal in AddEffects, which leaves a shift of
            // shadowOffset itself.
            vertex.position += Vec3(vertex.uv3) * diagonal * pixelsPerUnit;
            // Multiplied by the fill's alpha, so the shadow fades together with the picture.
            vertex.color = ColorOf(vertex.normal, vertex.uv2.y * alpha);
            edge.blur = vertex.uv2.x;
        });
    }
    if (outlineScale > 0) {
        drawLayer([](UIVertex& vertex, EdgeStyle&, float alpha) {
            vertex.color = ColorOf(vertex.tangent, alpha);
        });
    }
    // The fill goes back to the true edge; otherwise it would cover the outline.
    drawLayer([](UIVertex&, EdgeStyle& edge, float) { edge.level = EDGE; });
}

}  // namespace kerfu
