/*
 * Loads the costume catalogue once and draws costume parts as prizes, favouring parts the player
 * does not have.
 */
#include "core/data/costume_data_set.h"

#include <fmt/core.h>

#include "core/global.h"
#include "core/save/game_data.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"

namespace kerfu {

void CostumeDataSet::Declare(Fields<CostumeDataSet>& type) {
    type.Field("data", &CostumeDataSet::data);
}

const CostumeDataSet& CostumeDataSet::Instance() {
    static const auto SET = [] {
        auto set =
            Resources::Require<CostumeDataSet>(Global::ResourceRoot() + "/Costumes/CostumeSet");
        // Fills in the indices and the ID lookup before anyone can see the set; the prize draw
        // below relies on `index`.
        set->NumberRecords();
        return set;
    }();
    return *SET;
}

CostumeDataSet::PartPrize CostumeDataSet::GetCostumePartPrize(int tier) {
    std::vector<const CostumeData*> candidates;
    std::vector<const CostumeData*> incomplete;
    for (const CostumeData& costume : Instance().data) {
        if (!costume.isRewardable || costume.tier != tier) continue;
        candidates.push_back(&costume);
        if (!GameData::GetCostumeAvailable(costume.index)) incomplete.push_back(&costume);
    }
    if (candidates.empty())
        throw ResourceError(fmt::format("no costume of tier {} can be won", tier));
    // With every candidate complete, the prize is a part the player already owns.
    if (incomplete.empty()) return {Random::Pick(candidates), Random::Pick(COSTUME_LOCATIONS)};

    // The costume is drawn first, then the part. If Pick is even and one costume lacks one part
    // and another three, the chances are 1/2 for the single part and 1/6 for each of the three.
    const CostumeData* costume = Random::Pick(incomplete);
    std::vector<CostumeLocation> lacking;
    for (const CostumeLocation location : COSTUME_LOCATIONS) {
        if (!GameData::GetCostumePartAvailable(costume->index, location))
            lacking.push_back(location);
    }
    // Needs at least one entry, so GameData must report a costume as available exactly when all
    // its parts are.
    return {costume, Random::Pick(lacking)};
}

}  // namespace kerfu
