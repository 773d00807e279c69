#pragma once

#include "engine/canvas/anchor.h"
#include "engine/canvas/text/glyph_graphic.h"
#include "engine/canvas/text/text_layout.h"

namespace kerfu {

/// A UTF-8 text that wraps, and then shrinks, to stay within its area.
class Label : public GlyphGraphic {
public:
    static void Declare(Fields<Label>& type);

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    float FontSize() const { return size; }
    void SetFontSize(float newSize);

    /// The width of the unwrapped text (axis 0), or its height at the area's width (axis 1).
    float PreferredLength(int axis);
    /// False when the text spills out of the area even at its smallest.
    bool Fits();

    Anchor align = Anchor::Center;
    bool wrap = true;
    /// A name in fonts.json.
    std::string font = "text";

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    TextLayout& Shaped();
    /// Breaks the lines for the area and returns the font size that was needed.
    float Fit();

    std::string text;
    float size = 32;
    TextLayout layout;
    bool shaped = false;
};

}  // namespace kerfu
