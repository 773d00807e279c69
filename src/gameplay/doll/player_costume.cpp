/*
 * Dresses a doll part by part. `SetSceneLimbFilters` has to run first, to tell the parts which
 * limbs are theirs; costume changes then go to one part or to all of them, and the index each part
 * holds is what the getters and the bonus read.
 */
#include "gameplay/doll/player_costume.h"

#include "core/data/costume_data_set.h"
#include "core/save/game_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// The save game's row for the player's own doll.
constexpr int PLAYER_ROW = 0;

}  // namespace

KERFU_COMPONENT(PlayerCostume);

// A view of the parts themselves, not copies, so changes made through it last. Any index but
// `ALL_PARTS` and 0 to 2 throws.
std::span<CostumePart> PlayerCostume::Parts(int partIndex) {
    if (partIndex == ALL_PARTS) return costumeParts;
    return {&costumeParts.at(partIndex), 1};
}

std::vector<MeshRenderer*> PlayerCostume::TryGetCostumeLimbs() const {
    std::vector<MeshRenderer*> limbs = Object()->GetAllInChildren<MeshRenderer>();
    // Other meshes below this object would shift the places that `limbIndices` count by, so they
    // are dropped.
    std::erase_if(limbs, [](const MeshRenderer* renderer) {
        return std::ranges::count(VALID_LIMB_NAMES, renderer->Object()->Name()) == 0;
    });
    return limbs;
}

void PlayerCostume::SetSceneLimbFilters(std::vector<MeshRenderer*> limbs, int partIndex) {
    if (limbs.empty()) limbs = TryGetCostumeLimbs();
    if (partIndex != ALL_PARTS) {
        GetCostumePart(partIndex).sceneLimbs.assign(limbs.begin(), limbs.end());
        return;
    }
    for (CostumePart& part : costumeParts) {
        part.sceneLimbs.clear();
        for (const int index : part.limbIndices) part.sceneLimbs.emplace_back(limbs.at(index));
    }
}

void PlayerCostume::ApplySavedCostume() {
    for (CostumePart& part : costumeParts) {
        part.ChangeCostume(GameData::GetCostumeForPart(PLAYER_ROW, part.location), true);
    }
}

void PlayerCostume::SetCostume(int costumeIndex, int partIndex) {
    for (CostumePart& part : Parts(partIndex)) part.ChangeCostume(costumeIndex, false);
}

void PlayerCostume::SetCostume(const CostumeData& costume, int partIndex) {
    for (CostumePart& part : Parts(partIndex)) part.ChangeCostume(costume);
}

const CostumeData& PlayerCostume::GetCostume(int partIndex) const {
    return CostumeDataSet::Instance().data.at(costumeParts.at(partIndex).currentCostumeIndex);
}

AbilityType PlayerCostume::GetCostumeBonusAbility() const {
    // Indices 4, 4, 4 earn the ability of costume 4; 4, 4, 2 earn `None`.
    const bool complete = std::ranges::all_of(costumeParts, [&](const CostumePart& part) {
        return part.currentCostumeIndex == costumeParts.front().currentCostumeIndex;
    });
    return complete ? GetCostume(0).fullSetAbility : AbilityType::None;
}

}  // namespace kerfu
