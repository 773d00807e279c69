#include "engine/canvas/text/glyph_atlas.h"

#include <algorithm>

#include "engine/base/log.h"

namespace kerfu {
namespace {

/// Holds some 900 letters, or 250 icons.
constexpr int ATLAS_SIZE = 2048;

}  // namespace

GlyphAtlas::GlyphAtlas()
    : texture(ATLAS_SIZE, ATLAS_SIZE, Texture::Format::Alpha, Texture::Keeping::OnDeviceOnly) {}

GlyphAtlas& GlyphAtlas::Shared() {
    // Never destroyed: the graphics device is gone by the time statics are.
    static GlyphAtlas* atlas = new GlyphAtlas;
    return *atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Glyph glyph) {
    const auto [at, isNew] = entries.try_emplace(glyph);
    if (isNew) at->second = Place(glyph.font->RenderField(glyph.index));
    return at->second;
}

GlyphAtlas::Entry GlyphAtlas::Place(const GlyphField& field) {
    if (field.pixels.empty()) return {};
    if (penX + field.width > ATLAS_SIZE) {
        penX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (shelfY + field.height > ATLAS_SIZE) {
        Log::Warning("The glyph atlas is full; a character is left blank");
        return {};
    }
    texture.Paste(penX, shelfY, field.width, field.height, field.pixels);

    const Vec2 size(field.width, field.height);
    const Vec2 corner(penX, shelfY);
    penX += field.width + 1;
    shelfHeight = std::max(shelfHeight, field.height + 1);
    return {Rect::FromCorners(field.offset, field.offset + size / field.pixelsPerEm),
            Rect::FromCorners(corner / float{ATLAS_SIZE}, (corner + size) / float{ATLAS_SIZE})};
}

}  // namespace kerfu
