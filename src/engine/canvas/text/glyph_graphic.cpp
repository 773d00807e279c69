#include "engine/canvas/text/glyph_graphic.h"

#include "engine/canvas/text/glyph_atlas.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

constexpr float GLYPH_LEVEL = 0.5f;
/// In ems. Any wider and the smoothed edge would run off the distance field.
constexpr float MAX_OUTLINE = Font::FIELD_REACH * 0.75f;

}  // namespace

void GlyphGraphic::Declare(Fields<GlyphGraphic>& type) {
    type.Extends<Graphic>()
        .Field("outline", &GlyphGraphic::outline)
        .Field("shadow", &GlyphGraphic::shadow)
        .Field("outlineColor", &GlyphGraphic::outlineColor);
}

Texture* GlyphGraphic::MainTexture() const {
    return &GlyphAtlas::Shared().GetTexture();
}

void GlyphGraphic::Draw(CanvasPainter& painter) {
    // Taken before the mesh is built: should the atlas grow on the way, even in this graphic, the
    // next frame builds it again.
    const int growths = GlyphAtlas::Shared().Growths();
    if (growths != atlasGrowths) MarkMeshDirty();
    atlasGrowths = growths;
    Graphic::Draw(painter);
}

void GlyphGraphic::AddGlyphs(UIMesh& mesh, std::span<const PlacedGlyph> glyphs, float size) const {
    const auto addLayer = [&](Color color, float growth, float drop) {
        const EdgeStyle edge{EdgeStyle::Source::DistanceField,
                             GLYPH_LEVEL * (1 - std::min(growth, MAX_OUTLINE) / Font::FIELD_REACH)};
        for (const auto& [glyph, pen] : glyphs) {
            const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(glyph);
            if (entry.quad.width == 0) continue;
            const Vec2 origin = pen - Vec2(0, drop * size);
            mesh.AddQuad(Rect::FromCorners(origin + entry.quad.Min() * size,
                                           origin + entry.quad.Max() * size),
                         ToColor32(color), entry.uv, edge);
        }
    };
    const Color ink = outlineColor.WithAlpha(outlineColor.a * GetColor().a);
    if (shadow != 0) addLayer(ink, outline, shadow);
    if (outline > 0) addLayer(ink, outline, 0);
    addLayer(GetColor(), 0, 0);
}

}  // namespace kerfu
