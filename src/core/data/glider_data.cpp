/*
 * Describes one glider: its stored fields, the path of its prefab, and a coin price that remote
 * settings can scale.
 */
#include "core/data/glider_data.h"

#include "core/global.h"
#include "core/remote/cloud_values.h"
#include "engine/scene/fields.h"

namespace kerfu {

void GliderData::Declare(Fields<GliderData>& type) {
    type.Field("name", &GliderData::name)
        .Field("ID", &GliderData::ID)
        .Field("tier", &GliderData::tier)
        .Field("unlockDistance", &GliderData::unlockDistance)
        .Field("caveScale", &GliderData::caveScale)
        .Field("cavePosOffset", &GliderData::cavePosOffset)
        .Field("caveRotation", &GliderData::caveRotation)
        .Field("unlockedByCostumeID", &GliderData::unlockedByCostumeID)
        .Field("unlockCoinCost", &GliderData::unlockCoinCost);
}

std::string GliderData::GetPrefabPath() const {
    return Global::ResourceRoot() + "/Gliders/Prefabs/" + name;
}

int GliderData::Cost() const {
    // Rounds up, so a fraction of a coin costs a whole one: 25 coins at a multiplier of 0.5 make
    // 12.5, charged as 13.
    return CeilToInt(CloudValues::GliderCostMultiplier() * static_cast<float>(unlockCoinCost));
}

}  // namespace kerfu
