#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kerfu {

/// What the games services call the game's achievements and leaderboards.
class GameCenter_GPGSConfig {
public:
    struct Record {
        std::string key;
        /// Either is empty where that service lacks it.
        std::string gamecenterID;
        std::string gpgsID;
        /// The place in its section.
        int id = 0;
    };
    using Achievement = Record;
    using Leaderboard = Record;

    /// Records in the file's order.
    struct Section : std::vector<Record> {
        /// Null when there is none.
        const Record* Find(std::string_view key) const;
    };

    /// From the packaged "config.json".
    static const GameCenter_GPGSConfig& instance();
    /// Whatever is malformed is left out.
    explicit GameCenter_GPGSConfig(std::string_view text);

    Section achievements;
    Section leaderboards;
};

}  // namespace kerfu
