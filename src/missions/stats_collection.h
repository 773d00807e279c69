#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "missions/missions_user.h"

namespace kerfu {

/// The game's feed of statistic changes. They wait in a queue until the missions engine applies
/// them, so a game may report every frame.
class StatsCollection {
public:
    using StatMap = std::map<std::string, MissionsSystem::UserStat>;

    explicit StatsCollection(StatMap& stats) : stats_(&stats) {}

    static void Add(const std::string& key, int64_t amount);
    static void Set(const std::string& key, int64_t amount);

    /// The player's statistics, as the engine last applied them.
    const StatMap& Values() const { return *stats_; }

private:
    StatMap* stats_;
};

}  // namespace kerfu
