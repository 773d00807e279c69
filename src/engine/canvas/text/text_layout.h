#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/canvas/text/font.h"

namespace kerfu {

/// A text turned into glyphs and broken into lines. All lengths are in ems, so that one layout
/// serves every font size.
class TextLayout {
public:
    struct Letter {
        Glyph glyph;
        char32_t code = 0;
        float advance = 0;
    };
    struct Line {
        std::span<const Letter> letters;
        float width = 0;
    };

    /// From one baseline to the next.
    static constexpr float LINE_HEIGHT = 1.2f;

    void SetText(std::string_view text, Font& font);

    /// Breaks at spaces and after hyphens. A word wider than `width` overflows, unless it may be
    /// split.
    void Wrap(float width, bool splitWords = false);

    /// Wraps at the largest font size, from `largest` down to `smallest`, at which the text fits
    /// into `area`, and returns that size.
    float Fit(Vec2 area, float largest, float smallest, bool wrap);

    std::span<const Line> Lines() const { return lines; }
    Vec2 Size() const;

private:
    void AddLine(size_t begin, size_t end);

    std::vector<Letter> letters;
    std::vector<Line> lines;
};

}  // namespace kerfu
