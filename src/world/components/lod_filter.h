#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class LodGroup;
class MeshRenderer;

/// Sorts the meshes below it into its LOD group by their names, and sets the group's thresholds
/// from their size. Meshes on its own object keep the level that the group lists them at.
class LodFilter : public Component {
public:
    static void Declare(Fields<LodFilter>& type);

    /// 1 or 2 for a name that ends in "_LOD1" or "_LOD2", otherwise 0.
    static int GetLodIndex(std::string_view name);
    static bool IsLodMesh(std::string_view name) { return GetLodIndex(name) != 0; }

    void OnStart() override;

    /// Above 1 the coarser levels take over sooner.
    float rangeBias = 1;

private:
    int LevelOf(const MeshRenderer& renderer, const LodGroup* group) const;
};

}  // namespace kerfu
