#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace kerfu {

class Font;

/// A glyph's signed distance field: 128 on the outline, more inside. Rows run bottom to top.
struct GlyphField {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the lower left corner, in ems.
    Vec2 offset{0};
    float pixelsPerEm = 1;
    std::vector<uint8_t> pixels;
};

struct Glyph {
    Font* font = nullptr;
    uint32_t index = 0;

    /// In ems.
    float Advance() const;
    auto operator<=>(const Glyph&) const = default;
};

/// An installed typeface, as listed in fonts.json.
class Font {
public:
    /// How far a field reaches to each side of the outline, in ems: the limit of text outlines.
    static constexpr float FIELD_REACH = 0.1875f;

    /// Opens the font on first use and keeps it. Throws if it is not listed or not installed.
    static Font& Named(const std::string& name);
    ~Font();

    /// Falls back to another font for a character this one lacks.
    Glyph Find(char32_t code);
    /// Index 0 when the font has no glyph of that name.
    Glyph Find(const std::string& glyphName);

    float Advance(uint32_t index);
    GlyphField RenderField(uint32_t index);
    /// Height of capital letters above the baseline, in ems.
    float CapHeight() const;

private:
    struct Face;
    explicit Font(const std::string& name);

    std::unique_ptr<Face> face;
};

}  // namespace kerfu
