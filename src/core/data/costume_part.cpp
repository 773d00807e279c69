/*
 * Dresses one body location of a doll by swapping the meshes of its limbs and replacing the props
 * that hang there.
 */
#include "core/data/costume_part.h"

#include "core/data/costume_data_set.h"
#include "engine/render/mesh_renderer.h"

namespace kerfu {

std::span<const int> CostumePart::LimbIndices(Location location) {
    // The three lists together use each number from 0 to 14 once, matching LIMB_COUNT.
    static constexpr std::array HEAD = {1};
    static constexpr std::array CHEST = {0, 2, 3, 4, 5, 6, 7};
    static constexpr std::array LEGS = {8, 9, 10, 11, 12, 13, 14};
    if (location == Location::Head) return HEAD;
    return location == Location::Chest ? CHEST : LEGS;
}

void CostumePart::ChangeCostume(int costumeIndex, bool firstRun) {
    if (costumeIndex == currentCostumeIndex && !firstRun) return;
    // Noted even if the doll has no limbs yet; dressing it later in the same costume then takes
    // `firstRun`.
    currentCostumeIndex = costumeIndex;
    ChangeCostume(CostumeDataSet::Instance().GetCostume(costumeIndex));
}

void CostumePart::ChangeCostume(const CostumeData& costume) {
    if (sceneLimbs.empty() || !sceneLimbs.front()) return;
    const auto& meshes = costume.GetMeshes(location);
    for (size_t i = 0; i < meshes.size(); ++i) sceneLimbs.at(i)->mesh = meshes[i];

    for (SceneObject* prop : std::exchange(currentProps, {})) {
        // A handle may be empty because its prop has already been destroyed elsewhere.
        if (prop) prop->Destroy();
    }
    for (const CostumeData::Prop& prop : costume.GetPropsForLocation(location)) {
        // The first limb is the parent, so the pose is relative to it.
        SceneObject* copy = Instantiate(prop.item, sceneLimbs.front()->Object());
        copy->SetLocalPose(prop.localPosition, FromEuler(prop.localRotation));
        currentProps.emplace_back(copy);
    }
}

}  // namespace kerfu
