/*
 * Shapes text once, fits it to the area and places its glyphs line by line. The layout is measured
 * in ems, so a new size needs no new shaping, while a new text does. Fit and PreferredLength both
 * work on that one layout, so its size and lines must be read right after the call they belong to.
 */
#include "engine/canvas/label.h"

#include <limits>

#include "engine/canvas/layout/layout_driver.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

/// Of the font size. Text that needs less is a fault of the layout.
constexpr float SMALLEST_FRACTION = 0.4f;
constexpr float UNBOUNDED = std::numeric_limits<float>::max();

}  // namespace

KERFU_COMPONENT(Label);

void Label::Declare(Fields<Label>& type) {
    type.Extends<GlyphGraphic>()
        .Property("text", &Label::Text, &Label::SetText)
        .Property("size", &Label::FontSize, &Label::SetFontSize)
        .Field("align", &Label::align)
        .Field("wrap", &Label::wrap)
        .Field("font", &Label::font);
}

void Label::SetText(std::string newText) {
    if (!Change(text, newText)) return;
    shaped = false;
    // The preferred length may have changed, so the parent has to lay out again.
    LayoutDriver::MarkDirty(Object()->Parent());
}

void Label::SetFontSize(float newSize) {
    if (Change(size, std::max(newSize, 1.0f))) LayoutDriver::MarkDirty(Object()->Parent());
}

TextLayout& Label::Shaped() {
    if (!std::exchange(shaped, true)) layout.SetText(text, Font::Named(font));
    return layout;
}

float Label::Fit() {
    return Shaped().Fit(Area().Size(), size, size * SMALLEST_FRACTION, wrap);
}

float Label::PreferredLength(int axis) {
    // The height depends on the width, which must be settled first: 300 wide at size 30 wraps at
    // 10 ems.
    Shaped().Wrap(axis == 1 && wrap ? Area().width / size : UNBOUNDED);
    return layout.Size()[axis] * size;
}

bool Label::Fits() {
    const float fittedSize = Fit();
    return glm::all(glm::lessThanEqual(layout.Size() * fittedSize, Area().Size() + 1.0f));
}

void Label::PopulateMesh(UIMesh& mesh) {
    // Must come before the layout is read, since PreferredLength may have left it wrapped
    // otherwise.
    const float em = Fit();
    const Rect area = Area();
    const Vec2 side = AnchorSpan(align).Center();
    // With side.y at 1 the text touches the area's top, at 0 its bottom; text 40 high in 100, at
    // 0.5, starts 30 below the top.
    const float top = area.Max().y - (area.height - layout.Size().y * em) * (1 - side.y);
    // Capitals sit in the middle of their line, whatever the font's own ascent.
    float baseline = top - (TextLayout::LINE_HEIGHT + Font::Named(font).CapHeight()) / 2 * em;

    std::vector<PlacedGlyph> glyphs;
    for (const TextLayout::Line& line : layout.Lines()) {
        float x = area.x + (area.width - line.width * em) * side.x;
        for (const TextLayout::Letter& letter : line.letters) {
            glyphs.push_back({letter.glyph, {x, baseline}});
            x += letter.advance * em;
        }
        baseline -= TextLayout::LINE_HEIGHT * em;
    }
    AddGlyphs(mesh, glyphs, em);
}

}  // namespace kerfu
