/*
 * Loads the theme set on first use and passes Gooch colours on to each material listed in it.
 */
#include "world/theme/theme_info_set.h"

#include "core/global.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace kerfu {

void ThemeInfoSet::Declare(Fields<ThemeInfoSet>& type) {
    type.Field("data", &ThemeInfoSet::data)
        .Field("lightingModel", &ThemeInfoSet::lightingModel)
        .Field("goochShadedMaterials", &ThemeInfoSet::goochShadedMaterials);
}

ThemeInfoSet& ThemeInfoSet::Instance() {
    // Held for the rest of the program, so the pointer that ThemeInfo keeps to an entry of `data`
    // stays good while that entry is not replaced.
    static const auto SET = Resources::Require<ThemeInfoSet>(Global::ResourceRoot() + "/ThemeSet");
    return *SET;
}

void ThemeInfoSet::ApplyGoochShading(Color goochWarmColor, Color goochCoolColor) const {
    ApplyToGoochMaterials([&](Material& material) {
        material.SetColor("_WarmColor", goochWarmColor);
        material.SetColor("_CoolColor", goochCoolColor);
    });
}

void ThemeInfoSet::ApplyToGoochMaterials(const std::function<void(Material&)>& apply) const {
    for (const auto& material : goochShadedMaterials) apply(*material);
}

}  // namespace kerfu
