/*
 * Loads a table of achievements and leaderboards once and finds its records by string id.
 * `instance` loads the resource and builds the lookups before handing the set out, since the
 * getters are const and build nothing themselves. Each lookup maps an id to a position in one of
 * the two record vectors.
 */
#include "missions/desktop_stores/achs_leaderboards_data_set.h"

#include "core/global.h"
#include "engine/assets/resources.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

template <class Record>
const Record* Lookup(const std::map<std::string, int>& lookup, const std::vector<Record>& records,
                     const std::string& id) {
    // An unknown id gives null. The pointer leads into the vector, so it holds only while the
    // vector is left unchanged.
    const auto found = lookup.find(id);
    return found == lookup.end() ? nullptr : &records.at(static_cast<size_t>(found->second));
}

}  // namespace

void AchsLeaderboardsDataSet::StatData::Declare(Fields<StatData>& type) {
    type.Field("ID", &StatData::ID)
        .Field("threshold", &StatData::threshold)
        .Field("aggregationType", &StatData::aggregationType);
}

void AchsLeaderboardsDataSet::AchievementData::Declare(Fields<AchievementData>& type) {
    type.Field("epicID", &AchievementData::epicID)
        .Field("steamID", &AchievementData::steamID)
        .Field("index", &AchievementData::index)
        .Field("isHidden", &AchievementData::isHidden)
        .Field("stats", &AchievementData::stats);
}

void AchsLeaderboardsDataSet::LeaderboardData::Declare(Fields<LeaderboardData>& type) {
    type.Field("epicID", &LeaderboardData::epicID)
        .Field("steamID", &LeaderboardData::steamID)
        .Field("stat", &LeaderboardData::stat);
}

void AchsLeaderboardsDataSet::Declare(Fields<AchsLeaderboardsDataSet>& type) {
    type.Field("achievementData", &AchsLeaderboardsDataSet::achievementData)
        .Field("leaderboardData", &AchsLeaderboardsDataSet::leaderboardData);
}

const AchsLeaderboardsDataSet& AchsLeaderboardsDataSet::instance() {
    // The static initialiser runs once, even when several threads ask first; later calls return
    // the same set.
    static const auto SET = [] {
        auto loaded = Resources::Require<AchsLeaderboardsDataSet>(Global::ResourceRoot() +
                                                                  "/AchsLeaderboardsDataSet");
        loaded->BuildLookups();
        return loaded;
    }();
    return *SET;
}

// The flags make a second call do nothing, so records added after the first are not picked up. The
// maps store positions, so reordering the vectors afterwards would make an id lead to the wrong
// record.
void AchsLeaderboardsDataSet::BuildLookups() {
    if (!std::exchange(achLookupsBuilt, true)) {
        for (int i = 0; i < std::ssize(achievementData); ++i) {
            achIndexLookup.insert_or_assign(achievementData[i].epicID, i);
            // A statistic listed by achievements 2 and 5 ends up leading to 5.
            for (const StatData& stat : achievementData[i].stats)
                statIndexLookup.insert_or_assign(stat.ID, i);
        }
    }
    if (!std::exchange(boardsLookupBuilt, true)) {
        for (int i = 0; i < std::ssize(leaderboardData); ++i)
            boardsIndexLookup.insert_or_assign(leaderboardData[i].epicID, i);
    }
}

const AchsLeaderboardsDataSet::AchievementData* AchsLeaderboardsDataSet::GetAchievement(
    const std::string& ID) const {
    return Lookup(achIndexLookup, achievementData, ID);
}

const AchsLeaderboardsDataSet::AchievementData* AchsLeaderboardsDataSet::GetAchievementWithStat(
    const std::string& ID) const {
    return Lookup(statIndexLookup, achievementData, ID);
}

const AchsLeaderboardsDataSet::LeaderboardData* AchsLeaderboardsDataSet::GetLeaderboard(
    const std::string& ID) const {
    return Lookup(boardsIndexLookup, leaderboardData, ID);
}

}  // namespace kerfu
