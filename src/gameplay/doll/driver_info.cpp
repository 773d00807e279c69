/*
 * Loads the characters on the first request, numbers them by their place in the list, and hands
 * out that same set from then on.
 */
#include "gameplay/doll/driver_info.h"

#include "core/global.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/fields.h"

namespace kerfu {

void DriverInfo::Declare(Fields<DriverInfo>& type) {
    type.Field("driverFirstName", &DriverInfo::driverFirstName)
        .Field("driverLastName", &DriverInfo::driverLastName)
        .Field("doll", &DriverInfo::doll)
        .Field("shortScreams", &DriverInfo::shortScreams)
        .Field("screams", &DriverInfo::screams)
        .Field("hurtSounds", &DriverInfo::hurtSounds);
}

void DriverInfoSet::Declare(Fields<DriverInfoSet>& type) {
    type.Field("data", &DriverInfoSet::data);
}

const DriverInfoSet& DriverInfoSet::Instance() {
    static const auto SET = [] {
        auto set = Resources::Require<DriverInfoSet>(Global::ResourceRoot() + "/DriverSet");
        // `index` isn't a declared field, so it is counted here, from 0. Reordering `data`
        // therefore renumbers the characters.
        for (int index = 0; const auto& info : set->data) info->index = index++;
        return set;
    }();
    return *SET;
}

}  // namespace kerfu
