#pragma once

#include <map>
#include <string>
#include <vector>

namespace kerfu {

template <class T>
class Fields;

/// What the desktop stores would call the game's achievements and leaderboards, with the
/// statistics that drive them. Groundwork for a desktop store build: nothing reads it yet.
class AchsLeaderboardsDataSet {
public:
    enum class AggregationType { SUM, MIN, MAX, LATEST };

    struct StatData {
        static void Declare(Fields<StatData>& type);

        std::string ID;
        int threshold = 0;
        AggregationType aggregationType = AggregationType::SUM;
    };

    struct AchievementData {
        static void Declare(Fields<AchievementData>& type);
        const std::string& ID() const { return epicID; }

        std::string epicID;
        std::string steamID;
        int index = 0;
        bool isHidden = false;
        std::vector<StatData> stats;
    };

    struct LeaderboardData {
        static void Declare(Fields<LeaderboardData>& type);
        const std::string& ID() const { return epicID; }

        std::string epicID;
        std::string steamID;
        StatData stat;
    };

    static void Declare(Fields<AchsLeaderboardsDataSet>& type);
    /// Loaded on first use, with its lookups.
    static const AchsLeaderboardsDataSet& instance();

    /// Null when the id is not in the lookup.
    const AchievementData* GetAchievement(const std::string& ID) const;
    /// The last achievement that lists the statistic.
    const AchievementData* GetAchievementWithStat(const std::string& ID) const;
    const LeaderboardData* GetLeaderboard(const std::string& ID) const;

    /// Later entries with the same key win.
    void BuildLookups();

    std::vector<AchievementData> achievementData;
    std::vector<LeaderboardData> leaderboardData;

private:
    std::map<std::string, int> achIndexLookup;
    std::map<std::string, int> statIndexLookup;
    std::map<std::string, int> boardsIndexLookup;
    bool achLookupsBuilt = false;
    bool boardsLookupBuilt = false;
};

}  // namespace kerfu
