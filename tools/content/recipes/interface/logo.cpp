// The game's name, in stuffed letters with a stitch running down each.

#include "recipes/interface/sticker.h"
#include "recipes/interface/stuffed_letters.h"

namespace kerfu::content {
namespace {

// One letter, already placed in the logo, so that Logo can go over all of them several times
// without working out the layout again.
struct Patch {
    Figure body;
    Figure stitches;
    Colour cloth;
};

/// Along an arch, each letter tumbled a little off it.
void AddWord(std::vector<Patch>& patches, std::string_view word, float height, float size,
             const std::vector<Colour>& cloths) {
    for (size_t i = 0; i < word.size(); ++i) {
        // Centres the word on x = 0. The first of five letters at size 0.31 gets (0 - 2) * 0.31 *
        // 2.02 = -1.25, where the arch below drops it by 0.05 * 1.25 * 1.25 = 0.08.
        const float x =
            (static_cast<float>(i) - static_cast<float>(word.size() - 1) / 2) * size * 2.02f;
        const float tumble = i % 2 ? -1 : 1;
        const auto placed = [&](const Figure& figure) {
            return figure.Scaled(size)
                .Turned(4 * tumble - 5 * x)
                .Moved({x, height - 0.05f * x * x + 0.015f * tumble});
        };
        const Letter letter = Spell(word[i]);
        // The cloths repeat when the word is longer than their list, which must therefore hold at
        // least one.
        patches.push_back(
            {placed(Stuffed(letter)), placed(Stitches(letter)), cloths[i % cloths.size()]});
    }
}

Image Logo() {
    std::vector<Patch> patches;
    AddWord(patches, "KERFU", 0.43f, 0.31f, {"gold", "teal", "rose", "grass", "sky"});
    AddWord(patches, "BRASKEN", -0.37f, 0.245f, {"ember"});

    Image logo(1024, 512, Colour("cream").WithAlpha(0));
    // Each border is finished for both words before the next layer starts. Drawn letter by letter,
    // one letter's wide border would cover its neighbour's body. The cream reaches 0.04 further
    // than the ink and so rims the whole name.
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
