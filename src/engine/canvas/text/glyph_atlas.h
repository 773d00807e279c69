#pragma once

#include <map>

#include "engine/canvas/text/font.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace kerfu {

/// One texture with the distance field of every glyph drawn so far. A field serves all sizes, so
/// each glyph is rendered once and all text on a canvas can share a draw call.
class GlyphAtlas {
public:
    struct Entry {
        /// From the pen on the baseline, in ems. Empty for a blank.
        Rect quad;
        Rect uv;
    };

    static GlyphAtlas& Shared();

    const Entry& Find(Glyph glyph);
    Texture& GetTexture() { return texture; }

private:
    GlyphAtlas();
    Entry Place(const GlyphField& field);

    Texture texture;
    std::map<Glyph, Entry> entries;
    int penX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace kerfu
