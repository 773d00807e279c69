/*
 * Breaks text into lines and finds a font size at which they fit an area. SetText turns characters
 * into letters with advances in ems; Wrap or Fit must follow before there are lines to measure.
 * Lines are views into the letters, so both are cleared together.
 */
#include "engine/canvas/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/text/utf8.h"

namespace kerfu {
namespace {

constexpr float SHRINK_STEP = 0.96f;
/// In ems. A label sized to its own text must not wrap over a rounding error.
constexpr float TOLERANCE = 0.01f;

}  // namespace

void TextLayout::SetText(std::string_view text, Font& font) {
    letters.clear();
    lines.clear();
    for (const char32_t code : DecodeUtf8(text)) {
        // Control characters, line breaks included, are drawn as spaces, but keep their code so
        // that Wrap can see them.
        const Glyph glyph = font.Find(code < U' ' ? U' ' : code);
        letters.push_back({glyph, code, glyph.Advance()});
    }
}

void TextLayout::AddLine(size_t begin, size_t end) {
    while (end > begin && letters[end - 1].code == U' ') --end;
    Line line{std::span(letters).subspan(begin, end - begin)};
    for (const Letter& letter : line.letters) line.width += letter.advance;
    lines.push_back(line);
}

void TextLayout::Wrap(float width, bool splitWords) {
    lines.clear();
    size_t begin = 0;
    size_t wordStart = 0;
    float used = 0;
    for (size_t i = 0; i < letters.size();) {
        const char32_t code = letters[i].code;
        // A space never overflows; it may hang over the edge, and AddLine trims it from the line's
        // end.
        const bool overflows = code != U' ' && used + letters[i].advance > width + TOLERANCE;
        if (code == U'\n') {
            AddLine(begin, i++);
        } else if (overflows && wordStart > begin) {
            AddLine(begin, wordStart);
            // Goes back to the start of the word, which is measured again on the new line.
            i = wordStart;
        } else if (overflows && splitWords && i > begin) {
            AddLine(begin, i);
        } else {
            used += letters[i++].advance;
            // A line may break after a space or hyphen, so the next word starts behind it.
            if (code == U' ' || code == U'-') wordStart = i;
            continue;
        }
        begin = wordStart = i;
        used = 0;
    }
    // Text that ends in a line break gets an empty last line.
    if (!letters.empty()) AddLine(begin, letters.size());
}

float TextLayout::Fit(Vec2 area, float largest, float smallest, bool wrap) {
    // Each try is 4% smaller, 32 then 30.72, and the last is exactly the smallest size. Only that
    // one may split words, and it is returned even if the text spills out.
    for (float size = largest;; size = std::max(size * SHRINK_STEP, smallest)) {
        const bool lastTry = size <= smallest;
        // Advances are in ems, so the area is converted to ems for each size.
        const Vec2 room = area / size;
        Wrap(wrap ? room.x : std::numeric_limits<float>::max(), lastTry);
        const Vec2 excess = Size() - room;
        if (lastTry || std::max(excess.x, excess.y) <= TOLERANCE) return size;
    }
}

Vec2 TextLayout::Size() const {
    Vec2 size{0, LINE_HEIGHT * static_cast<float>(lines.size())};
    for (const Line& line : lines) size.x = std::max(size.x, line.width);
    return size;
}

}  // namespace kerfu
