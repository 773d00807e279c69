#pragma once

#include <span>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text/font.h"

namespace kerfu {

/// What labels and icons share: glyphs with an outline and a drop shadow, both measured in ems so
/// that they shrink with the text.
class GlyphGraphic : public Graphic {
public:
    static void Declare(Fields<GlyphGraphic>& type);

    Texture* MainTexture() const override;
    /// Builds the mesh again first if the glyph atlas has grown since it was built.
    void Draw(CanvasPainter& painter) override;

    float outline = 0;
    /// How far below the glyphs their shadow lies.
    float shadow = 0;
    /// Also the shadow's.
    Color outlineColor = Color::Black();

protected:
    struct PlacedGlyph {
        Glyph glyph;
        Vec2 pen;
    };

    void AddGlyphs(UIMesh& mesh, std::span<const PlacedGlyph> glyphs, float size) const;

private:
    /// The atlas's growths when the graphic was last drawn.
    int atlasGrowths = 0;
};

}  // namespace kerfu
