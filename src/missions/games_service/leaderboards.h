#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kerfu {

/// Scores and the board display, by the game's own keys. An unknown key does nothing at all.
class Leaderboards {
public:
    /// Its scores are millimetres.
    static constexpr const char* DISTANCE_BOARD = "voderuzovariruro";

    /// `onComplete` hears whether the service took the score, and may outlive the scene.
    static void ReportScore(const std::string& leaderboardId, int64_t score, bool setAsDefault,
                            std::function<void(bool)> onComplete = {});
    static void Show(const std::string& leaderboardId);
};

}  // namespace kerfu
