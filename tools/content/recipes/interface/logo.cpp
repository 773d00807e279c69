// The game's name, in stuffed letters with a stitch running down each.

#include "recipes/interface/sticker.h"

namespace kerfu::content {
namespace {

/// The middle lines of a letter that is 2 high, around the origin.
using Letter = std::vector<Outline>;

constexpr float STUFFING = 0.74f;
constexpr float STITCH_LENGTH = 0.2f;

Outline Curved(const Outline& points) {
    const Path smooth = Smooth(AtDepth(points), 4);
    return {smooth.begin(), smooth.end()};
}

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

/// Spares the far pixels the work of measuring the figure.
Figure WithinReach(Figure figure, float reach) {
    return {[=](Vec2 p) {
        const float beyond = glm::length(p) - reach;
        return beyond > 1 ? beyond : figure.distance(p);
    }};
}

Figure Stuffed(const Letter& letter) {
    Figure figure = Stroke(letter.front(), STUFFING);
    for (size_t i = 1; i < letter.size(); ++i) figure = figure | Stroke(letter[i], STUFFING);
    return WithinReach(figure, 1.6f);
}

Figure Stitches(const Letter& letter) {
    Figure thread = {[](Vec2) { return 1.0f; }};
    for (const Outline& line : letter) {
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

struct Patch {
    Figure body;
    Figure stitches;
    Colour cloth;
};

/// Along an arch, each letter tumbled a little off it.
void AddWord(std::vector<Patch>& patches, std::string_view word, float height, float size,
             const std::vector<Colour>& cloths) {
    for (size_t i = 0; i < word.size(); ++i) {
        const float x =
            (static_cast<float>(i) - static_cast<float>(word.size() - 1) / 2) * size * 2.02f;
        const float tumble = i % 2 ? -1 : 1;
        const auto placed = [&](const Figure& figure) {
            return figure.Scaled(size)
                .Turned(4 * tumble - 5 * x)
                .Moved({x, height - 0.05f * x * x + 0.015f * tumble});
        };
        const Letter letter = Spell(word[i]);
        patches.push_back(
            {placed(Stuffed(letter)), placed(Stitches(letter)), cloths[i % cloths.size()]});
    }
}

Image Logo() {
    std::vector<Patch> patches;
    AddWord(patches, "KERFU", 0.43f, 0.31f, {"gold", "teal", "rose", "grass", "sky"});
    AddWord(patches, "BRASKEN", -0.37f, 0.245f, {"ember"});

    Image logo(1024, 512, Colour("cream").WithAlpha(0));
    for (const Patch& patch : patches)
        logo.Draw(patch.body.Grown(0.085f).Moved({0, -0.015f}), "cream");
    for (const Patch& patch : patches)
        logo.Draw(patch.body.Grown(0.045f).Moved({0, -0.025f}), "ink");
    for (const Patch& patch : patches) {
        Stick(logo, patch.body, patch.cloth, 0.33f)
            .Draw(patch.stitches, patch.cloth.Lighter(0.75f));
    }
    return logo;
}

const Chapter CHAPTER([](Cookbook& book) { book.Add("Images/Logo", Logo); });

}  // namespace
}  // namespace kerfu::content
