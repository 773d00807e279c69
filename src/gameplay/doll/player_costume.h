#pragma once

#include <array>

#include "core/data/costume_part.h"
#include "engine/scene/component.h"
#include "gameplay/abilities/ability_type.h"

namespace kerfu {

class MeshRenderer;
struct CostumeData;

/// Dresses a doll, or a model of one, in three parts: head, chest and legs.
class PlayerCostume : public Component {
public:
    static constexpr int ALL_PARTS = -1;
    static constexpr int PLAYER_LIMB_COUNT = 15;
    /// In the order of a doll's hierarchy.
    static constexpr std::array<std::string_view, PLAYER_LIMB_COUNT> VALID_LIMB_NAMES = {
        "Chest",         "Head",          "LeftArmUpper",  "LeftArmLower",  "LeftHand",
        "RightArmUpper", "RightArmLower", "RightHand",     "Waist",         "LeftLegUpper",
        "LeftLegLower",  "LeftFoot",      "RightLegUpper", "RightLegLower", "RightFoot"};

    /// Binds the parts to the limbs they dress: by default those on and below this object. A single
    /// part takes the limbs as given; otherwise each picks its own out of all fifteen.
    void SetSceneLimbFilters(std::vector<MeshRenderer*> limbs = {}, int partIndex = ALL_PARTS);
    std::vector<MeshRenderer*> TryGetCostumeLimbs() const;

    void ApplySavedCostume();
    void SetCostume(int costumeIndex, int partIndex);
    /// For a costume outside the set: the parts keep the index they had.
    void SetCostume(const CostumeData& costume, int partIndex);

    const CostumeData& GetCostume(int partIndex) const;
    CostumePart& GetCostumePart(int partIndex) { return costumeParts.at(partIndex); }

    /// The power-up earned by wearing one whole costume, or `None`.
    AbilityType GetCostumeBonusAbility() const;

private:
    std::span<CostumePart> Parts(int partIndex);

    std::array<CostumePart, 3> costumeParts = {CostumePart(CostumePart::Location::Head),
                                               CostumePart(CostumePart::Location::Chest),
                                               CostumePart(CostumePart::Location::Legs)};
};

}  // namespace kerfu
