/*
 * Opens typefaces with FreeType and turns their glyphs into distance fields and advances measured
 * in ems. Named creates each font once, from its entry in fonts.json. Find turns a character into
 * a glyph that remembers its font, which then serves Advance and RenderField. Both of these load
 * into the face's single glyph slot, so its contents last only until the next load.
 */
#include "engine/canvas/text/font.h"

#include <map>
#include <unordered_map>

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "engine/assets/data_values.h"
#include "engine/assets/resources.h"

namespace kerfu {
namespace {

constexpr int DEFAULT_RESOLUTION = 64;
/// FreeType counts in 64ths of a pixel.
constexpr float SUBPIXELS = 64;
constexpr float DEFAULT_CAP_HEIGHT = 0.7f;

FT_Library Library() {
    static const FT_Library LIBRARY = [] {
        FT_Library library = nullptr;
        // A throw leaves the static unset, so the next call tries again.
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType failed to start");
        return library;
    }();
    return LIBRARY;
}

}  // namespace

struct Font::Face {
    // Also runs when the font's constructor throws, possibly before a face was opened; FreeType
    // answers a null handle with just an error code.
    ~Face() { FT_Done_Face(handle); }

    // Only for values loaded with FT_LOAD_NO_SCALE, which are in font units: 1434 of 2048 units
    // make 0.7 em.
    float InEms(FT_Pos units) const { return static_cast<float>(units) / handle->units_per_EM; }

    FT_Face handle = nullptr;
    /// Pixels to an em in the distance fields.
    int resolution = DEFAULT_RESOLUTION;
    /// In ems: how much wider each stroke is drawn, and the room that is added for it.
    float embolden = 0;
    float tracking = 0;
    float capHeight = DEFAULT_CAP_HEIGHT;
    std::string fallback;
    // By glyph index, with tracking already added.
    std::unordered_map<uint32_t, float> advances;
};

Font::Font(const std::string& name) : face(std::make_unique<Face>()) {
    const auto list = DataNode::Open("fonts.json");
    if (!list) throw ResourceError("the resource \"fonts.json\" is missing");
    const DataNode entry = (*list)[name];
    entry.AllowOnly({"file", "resolution", "embolden", "tracking", "fallback"});
    if (const auto node = entry.Find("resolution")) face->resolution = RoundToInt(node->AsFloat());
    if (const auto node = entry.Find("embolden")) face->embolden = node->AsFloat();
    if (const auto node = entry.Find("tracking")) face->tracking = node->AsFloat();
    if (const auto node = entry.Find("fallback")) face->fallback = node->AsString();

    const std::string& file = entry["file"].AsString();
    if (FT_New_Face(Library(), file.c_str(), 0, &face->handle) != 0) {
        entry.Fail(fmt::format("the font {} is not installed", file));
    }
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face->handle, 0, static_cast<FT_UInt>(face->resolution));
    // FT_Load_Char returns 0 on success. A font without an H keeps the default height.
    if (FT_Get_Char_Index(face->handle, 'H') &&
        !FT_Load_Char(face->handle, 'H', FT_LOAD_NO_SCALE)) {
        face->capHeight = face->InEms(face->handle->glyph->metrics.horiBearingY);
    }
}

Font::~Font() = default;

Font& Font::Named(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Font>> fonts;
    std::unique_ptr<Font>& font = fonts[name];
    // If the constructor throws, the map keeps an empty entry, and the next call for that name
    // tries again.
    if (!font) font.reset(new Font(name));
    return *font;
}

Glyph Font::Find(char32_t code) {
    const uint32_t index = FT_Get_Char_Index(face->handle, code);
    // The result carries the fallback's own pointer, because an index means nothing in another
    // font. With no fallback, index 0 stays and stands for the missing glyph.
    if (index == 0 && !face->fallback.empty()) return Named(face->fallback).Find(code);
    return {this, index};
}

Glyph Font::Find(const std::string& glyphName) {
    return {this, FT_Get_Name_Index(face->handle, glyphName.c_str())};
}

float Font::Advance(uint32_t index) {
    // A new entry starts at 0, and a glyph that fails to load keeps that advance without being
    // tried again.
    const auto [entry, isNew] = face->advances.try_emplace(index);
    if (isNew && FT_Load_Glyph(face->handle, index, FT_LOAD_NO_SCALE) == 0) {
        entry->second = face->InEms(face->handle->glyph->advance.x) + face->tracking;
    }
    return entry->second;
}

float Font::CapHeight() const {
    return face->capHeight;
}

GlyphField Font::RenderField(uint32_t index) {
    const auto pixelsPerEm = static_cast<float>(face->resolution);
    FT_GlyphSlot slot = face->handle->glyph;
    // Embedded bitmaps are refused because emboldening needs an outline. A glyph without contours,
    // such as a space, gives an empty field.
    if (FT_Load_Glyph(face->handle, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        slot->outline.n_contours == 0) {
        return {};
    }
    // The strength is in 64ths of a pixel: 0.02 em at 64 pixels is 1.28 pixels, or 82 after
    // rounding.
    FT_Outline_Embolden(&slot->outline, RoundToInt(face->embolden * pixelsPerEm * SUBPIXELS));

    // A field made from the bitmap is quicker than one from the outline, and doesn't
    // mind the overlapping strokes that emboldening leaves.
    const int spread = RoundToInt(FIELD_REACH * pixelsPerEm);
    // The property belongs to the whole library, while the spread depends on this font's
    // resolution (12 pixels at 64), so it is set before each render.
    FT_Property_Set(Library(), "bsdf", "spread", &spread);
    // The first call turns the outline into a bitmap, and the second turns that bitmap into the
    // field. Their order matters, as "bsdf" works from bitmaps.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
        return {};
    }

    GlyphField field{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
    field.pixelsPerEm = pixelsPerEm;
    // The bitmap's top less its height is its lower edge. Emboldening grows a glyph to the right
    // and up, so half of it is taken back on both axes; half the tracking goes before the glyph.
    field.offset = Vec2(slot->bitmap_left, slot->bitmap_top - field.height) / pixelsPerEm +
                   Vec2(face->tracking - face->embolden, -face->embolden) / 2.0f;
    // FreeType's first row is the top one, so the rows are copied in reverse. They lie pitch bytes
    // apart, which can be more than the width.
    for (int row = field.height - 1; row >= 0; --row) {
        const uint8_t* begin = slot->bitmap.buffer + row * slot->bitmap.pitch;
        field.pixels.insert(field.pixels.end(), begin, begin + field.width);
    }
    return field;
}

float Glyph::Advance() const {
    return font->Advance(index);
}

}  // namespace kerfu
