// The game's icon for the desktop's menus: the logo's stuffed K on a hemmed cloth tile, drawn
// for each size the desktop asks for. Small sizes keep only what still reads at that size.

#include "recipes/interface/sticker.h"
#include "recipes/interface/stuffed_letters.h"

namespace kerfu::content {
namespace {

constexpr int SIZES[] = {16, 32, 48, 64, 128, 256, 512};

Image AppIcon(int size) {
    // Lines thinner than a pixel or two blur into the tile, so small icons draw them wider.
    const float pixel = 2.0f / static_cast<float>(size);
    const bool detailed = size >= 48;
    const Figure tile = RoundedRectangle({1.84f, 1.84f}, 0.44f);
    const Letter k = Spell('K');
    const auto placed = [](const Figure& figure) {
        return figure.Scaled(0.5f).Turned(-4).Moved({0.03f, 0.02f});
    };
    const Figure letter = placed(Stuffed(k));

    Image icon(size, size);
    icon.Draw(tile.Grown(0.04f), "ink").Draw(tile, "ocean");
    icon.Draw(tile.Grown(-0.14f) - tile.Grown(-0.2f), Colour("ocean").Darker(0.25f));
    if (detailed) icon.Draw(tile.Grown(-0.08f).Edge(std::max(0.02f, pixel)), Colour("sky"));
    // The letter's shadow falls to the lower right, as the logo's does.
    icon.Draw(letter.Grown(std::max(0.06f, 1.6f * pixel)).Moved({0.03f, -0.05f}), "ink");
    Stick(icon, letter, "gold", std::max(0.5f, 6 * pixel));
    if (detailed) icon.Draw(placed(Stitches(k)), Colour("gold").Lighter(0.75f));
    return icon;
}

const Chapter CHAPTER([](Cookbook& book) {
    for (const int size : SIZES)
        book.Add("AppIcon/" + std::to_string(size), [size] { return AppIcon(size); });
});

}  // namespace
}  // namespace kerfu::content
