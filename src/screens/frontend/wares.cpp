/*
 * Puts prices, rarities and part names on screen for the shops and prize dialogs. The name lookups
 * use checked indexing, so a tier or location outside 0 to 2 throws instead of reading past its
 * table.
 */
#include "screens/frontend/wares.h"

#include "core/save/game_data.h"
#include "engine/canvas/label.h"
#include "ui/translation/translation.h"

namespace kerfu {

bool ShowPrice(Label& label, int price) {
    // An exact match is enough: 100 coins pay a price of 100.
    const bool canAfford = GameData::GetTotalCoinCount() >= price;
    label.SetText(std::to_string(price));
    label.SetColor(canAfford ? Color::White() : Color{1, 0, 0, 1});
    return canAfford;
}

void ShowOnlyChild(const SceneObject& parent, int index) {
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i)->SetActive(i == index);
}

std::string CostumeRarityName(int tier) {
    constexpr std::array KEYS = {"cave.costumes.common.costume", "cave.costumes.rare.costume",
                                 "cave.costumes.epic.costume"};
    return Translation::Get(KEYS.at(tier));
}

std::string GliderRarityName(int tier) {
    constexpr std::array KEYS = {"cave.costumes.common.glider", "cave.costumes.rare.glider",
                                 "cave.costumes.epic.glider"};
    return Translation::Get(KEYS.at(tier));
}

std::string PartName(CostumeLocation location) {
    // Follows the numeric order of CostumeLocation, so the two must change together.
    constexpr std::array KEYS = {"cave.costumes.head", "cave.costumes.chest", "cave.costumes.legs"};
    return Translation::Get(KEYS.at(static_cast<size_t>(location)));
}

}  // namespace kerfu
