/*
 * Builds letters as bare middle lines and turns these into figures, which are functions giving the
 * distance from a point. Spell supplies the lines, and both Stuffed and Stitches work from that
 * same result, so the thread stays in the middle of the cloth. Each joins many strokes into one
 * figure, then wraps it in a cheap test for distant points. All sizes are in the letter's own
 * units, and scaling is left to the caller.
 */
#include "recipes/interface/stuffed_letters.h"

namespace kerfu::content {
namespace {

constexpr float STUFFING = 0.74f;
constexpr float STITCH_LENGTH = 0.2f;

// Smoothing works on a path in space, so the points are lifted to one depth and lose it again on
// return.
Outline Curved(const Outline& points) {
    const Path smooth = Smooth(AtDepth(points), 4);
    return {smooth.begin(), smooth.end()};
}

/// Spares the far pixels the work of measuring the figure.
Figure WithinReach(Figure figure, float reach) {
    // The result holds its own copy of the figure. More than 1 outside the circle of radius
    // `reach`, the distance to the circle stands in for the real one.
    return {[=](Vec2 p) {
        const float beyond = glm::length(p) - reach;
        return beyond > 1 ? beyond : figure.distance(p);
    }};
}

}  // namespace

// Each case gives at least one line, which Stuffed relies on.
Letter Spell(char letter) {
    const Outline stem = {{-0.55f, -1}, {-0.55f, 1}};
    const Outline top = {{-0.55f, 1}, {0.5f, 1}};
    const Outline bar = {{-0.55f, 0}, {0.3f, 0}};
    const Outline bowl =
        Curved({{-0.55f, 1}, {0.15f, 0.98f}, {0.52f, 0.5f}, {0.15f, 0.02f}, {-0.55f, 0}});
    switch (letter) {
        case 'A':
            return {{{-0.7f, -1}, {-0.08f, 1}, {0.08f, 1}, {0.7f, -1}},
                    {{-0.5f, -0.5f}, {0.5f, -0.5f}}};
        case 'B':
            return {
                stem, bowl,
                Curved({{0, 0}, {0.45f, -0.16f}, {0.6f, -0.55f}, {0.22f, -0.98f}, {-0.55f, -1}})};
        case 'E': return {stem, top, bar, {{-0.55f, -1}, {0.5f, -1}}};
        case 'F': return {stem, top, bar};
        case 'K': return {stem, {{0.6f, 1}, {-0.3f, 0}, {0.65f, -1}}};
        case 'N': return {{{-0.62f, -1}, {-0.62f, 1}, {0.62f, -1}, {0.62f, 1}}};
        case 'R': return {stem, bowl, {{0, 0}, {0.6f, -1}}};
        case 'S':
            return {Curved({{0.48f, 0.84f},
                            {-0.05f, 1},
                            {-0.5f, 0.55f},
                            {0, 0.02f},
                            {0.52f, -0.52f},
                            {0.05f, -1},
                            {-0.52f, -0.82f}})};
        // Lower case letters end up here too.
        default:
            return {Curved({{-0.6f, 1},
                            {-0.6f, 0.2f},
                            {-0.53f, -0.6f},
                            {0, -1},
                            {0.53f, -0.6f},
                            {0.6f, 0.2f},
                            {0.6f, 1}})};
    }
}

Figure Stuffed(const Letter& letter) {
    Figure figure = Stroke(letter.front(), STUFFING);
    for (size_t i = 1; i < letter.size(); ++i) figure = figure | Stroke(letter[i], STUFFING);
    // The farthest line end, a foot of the A, lies 1.22 from the origin. With 0.37 of stuffing
    // that makes 1.59, so a wider letter needs a longer reach.
    return WithinReach(figure, 1.6f);
}

Figure Stitches(const Letter& letter) {
    // Starts as a figure that is 1 away everywhere and so shows nothing by itself.
    Figure thread = {[](Vec2) { return 1.0f; }};
    for (const Outline& line : letter) {
        // The way to the next stitch carries over from one piece of the line to the next, which
        // keeps the spacing even around corners. A stem of length 2 gets stitches at 0.2, 0.6, 1,
        // 1.4 and 1.8, and leaves 0.2 for what follows.
        float along = STITCH_LENGTH;
        for (size_t i = 1; i < line.size(); ++i) {
            const Vec2 way = glm::normalize(line[i] - line[i - 1]);
            const float length = glm::distance(line[i], line[i - 1]);
            for (; along < length; along += 2 * STITCH_LENGTH) {
                const Vec2 middle = line[i - 1] + way * along;
                const Vec2 half = way * STITCH_LENGTH * 0.35f;
                thread = thread | Stroke({middle - half, middle + half}, 0.085f);
            }
            along -= length;
        }
    }
    return WithinReach(thread, 0.5f);
}

}  // namespace kerfu::content
