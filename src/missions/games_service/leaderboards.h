#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace kerfu {

/// How far back a board looks, in the other platform's terms.
enum class GKLeaderboardTimeScope { Today = 0, Week = 1, AllTime = 2 };
/// How far back a board looks, in this platform's service's terms.
enum class BoardTimeSpan { Daily, Weekly, AllTime };

/// Scores and the board display, by the game's own keys. An unknown key does nothing at all.
class Leaderboards {
public:
    /// Its scores are millimetres.
    static constexpr const char* DISTANCE_BOARD = "voderuzovariruro";

    /// `onComplete` hears whether the service took the score, and may outlive the scene.
    static void ReportScore(const std::string& leaderboardId, int64_t score, bool setAsDefault,
                            std::function<void(bool)> onComplete = {});
    static void Show(const std::string& leaderboardId);

    /// From one platform's time scopes to the other's; the boards here always look at all time.
    static constexpr std::array<std::pair<GKLeaderboardTimeScope, BoardTimeSpan>, 3> timeScopeMap{{
        {GKLeaderboardTimeScope::Today, BoardTimeSpan::Daily},
        {GKLeaderboardTimeScope::Week, BoardTimeSpan::Weekly},
        {GKLeaderboardTimeScope::AllTime, BoardTimeSpan::AllTime},
    }};
};

}  // namespace kerfu
