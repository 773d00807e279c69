#pragma once

#include <map>

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"

namespace kerfu {

/// All that the desktop's games service knows of its player, and its file.
struct GamesProfile {
    static constexpr size_t MAX_SCORES = 5;

    struct Score {
        int64_t value = 0;
        DateTime date;
    };

    struct SavedGame {
        TimeSpan playedTime{};
        std::string description;
        Bytes data;
    };

    /// Falls back to the previous file, and then to an empty profile.
    static GamesProfile Load();
    [[nodiscard]] bool Save() const;

    /// False when the board holds it already, or has no room for one so low.
    bool AddScore(const std::string& boardId, Score score);

    /// Percentages.
    std::map<std::string, double> achievements;
    /// The best first.
    std::map<std::string, std::vector<Score>> boards;
    std::map<std::string, SavedGame> savedGames;
};

}  // namespace kerfu
