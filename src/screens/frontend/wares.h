#pragma once

#include <string>

#include "core/data/costume_location.h"

namespace kerfu {

class Label;
class SceneObject;

// What the cave's shops and prize dialogs share in showing things.

/// Writes a price: white when the player can pay it, which is the answer, and otherwise red.
bool ShowPrice(Label& label, int price);

/// Shows one of an object's children and hides the others; -1 hides them all.
void ShowOnlyChild(const SceneObject& parent, int index);

std::string CostumeRarityName(int tier);
std::string GliderRarityName(int tier);
std::string PartName(CostumeLocation location);

}  // namespace kerfu
