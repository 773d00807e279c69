#pragma once

#include "world/theme/theme_info.h"

namespace kerfu {

class Material;

/// The game's themes, by index, and how they are lit.
struct ThemeInfoSet {
    static void Declare(Fields<ThemeInfoSet>& type);
    static ThemeInfoSet& Instance();

    void ApplyGoochShading(Color goochWarmColor, Color goochCoolColor) const;
    void ApplyToGoochMaterials(const std::function<void(Material&)>& apply) const;

    std::vector<std::shared_ptr<ThemeInfo>> data;
    LightBakeParams::LightingModel lightingModel = LightBakeParams::LightingModel::Standard;
    std::vector<std::shared_ptr<Material>> goochShadedMaterials;
};

}  // namespace kerfu
