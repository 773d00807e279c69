#pragma once

#include <map>

#include "engine/canvas/text/font.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace kerfu {

/// One texture with the distance field of every glyph drawn so far. A field serves all sizes, so
/// each glyph is rendered once and all text on a canvas can share a draw call.
///
/// The texture starts at an eighth of its full height and doubles when full: a run wants less
/// than that (some 180 rows), and the device holds every row of a texture from the moment it is
/// made.
/// The fields are kept to paste again when it grows (a field takes up to 20 ms to render).
class GlyphAtlas {
public:
    struct Entry {
        /// From the pen on the baseline, in ems. Empty for a blank.
        Rect quad;
        Rect uv;
    };
    static constexpr int WIDTH = 2048;
    static constexpr int FIRST_HEIGHT = 256;
    /// Holds some 900 letters, or 250 icons.
    static constexpr int FULL_HEIGHT = 2048;

    static GlyphAtlas& Shared();

    /// Valid until the atlas next grows.
    const Entry& Find(Glyph glyph);
    Texture& GetTexture() { return texture; }
    /// How many times the atlas has grown: uvs found before the last growth are stale.
    int Growths() const { return growths; }

private:
    struct Placed {
        Entry entry;
        /// In texels; empty for a blank.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> field;
    };

    GlyphAtlas();
    Placed Place(GlyphField field);
    /// Doubles the texture's height, and pastes every glyph placed so far into it again.
    void Grow();
    Rect UvOf(const Placed& placed) const;

    Texture texture;
    std::map<Glyph, Placed> entries;
    int penX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    int growths = 0;
};

}  // namespace kerfu
