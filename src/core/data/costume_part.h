#pragma once

#include "core/data/costume_location.h"
#include "engine/scene/component.h"

namespace kerfu {

class MeshRenderer;
struct CostumeData;

/// What one doll wears on one body location.
class CostumePart {
public:
    using Location = CostumeLocation;

    static constexpr size_t LIMB_COUNT = 15;

    /// The places in the doll's limb list that belong to a location.
    static std::span<const int> LimbIndices(Location location);

    explicit CostumePart(Location location)
        : location(location), limbIndices(LimbIndices(location)) {}

    /// Does nothing for the costume already worn, unless `firstRun` is set.
    void ChangeCostume(int costumeIndex, bool firstRun);
    /// Puts on a costume's meshes and props without noting it in `currentCostumeIndex`.
    void ChangeCostume(const CostumeData& costume);

    Location location;
    int currentCostumeIndex = -1;
    std::span<const int> limbIndices;
    /// The doll's renderers, in the order of `limbIndices`.
    std::vector<Handle<MeshRenderer>> sceneLimbs;
    std::vector<Handle<SceneObject>> currentProps;
};

}  // namespace kerfu
