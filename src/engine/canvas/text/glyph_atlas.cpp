#include "engine/canvas/text/glyph_atlas.h"

#include <algorithm>

#include "engine/base/log.h"

namespace kerfu {

GlyphAtlas::GlyphAtlas()
    : texture(WIDTH, FIRST_HEIGHT, Texture::Format::Alpha, Texture::Keeping::OnDeviceOnly) {}

GlyphAtlas& GlyphAtlas::Shared() {
    // Never destroyed: the graphics device is gone by the time statics are.
    static GlyphAtlas* atlas = new GlyphAtlas;
    return *atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Glyph glyph) {
    const auto [at, isNew] = entries.try_emplace(glyph);
    if (isNew) at->second = Place(glyph.font->RenderField(glyph.index));
    return at->second.entry;
}

GlyphAtlas::Placed GlyphAtlas::Place(GlyphField field) {
    if (field.pixels.empty()) return {};
    if (penX + field.width > WIDTH) {
        penX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    while (shelfY + field.height > texture.height && texture.height < FULL_HEIGHT) Grow();
    if (shelfY + field.height > texture.height) {
        Log::Warning("The glyph atlas is full; a character is left blank");
        return {};
    }
    texture.Paste(penX, shelfY, field.width, field.height, field.pixels);

    Placed placed{.x = penX,
                  .y = shelfY,
                  .width = field.width,
                  .height = field.height,
                  .field = std::move(field.pixels)};
    const Vec2 size(field.width, field.height);
    placed.entry = {Rect::FromCorners(field.offset, field.offset + size / field.pixelsPerEm),
                    UvOf(placed)};
    penX += field.width + 1;
    shelfHeight = std::max(shelfHeight, field.height + 1);
    return placed;
}

void GlyphAtlas::Grow() {
    // The device starts the taller texture over clear, so each field is pasted again where it
    // was: the bottom rows stay as they were, and only the uvs' heights change.
    texture.height = std::min(texture.height * 2, FULL_HEIGHT);
    texture.patches.clear();
    texture.Changed();
    for (auto& [glyph, placed] : entries) {
        if (placed.width == 0) continue;
        texture.Paste(placed.x, placed.y, placed.width, placed.height, placed.field);
        placed.entry.uv = UvOf(placed);
    }
    ++growths;
}

Rect GlyphAtlas::UvOf(const Placed& placed) const {
    const Vec2 scale(float{WIDTH}, static_cast<float>(texture.height));
    const Vec2 corner(placed.x, placed.y);
    return Rect::FromCorners(corner / scale, (corner + Vec2(placed.width, placed.height)) / scale);
}

}  // namespace kerfu
