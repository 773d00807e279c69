#pragma once

#include <filesystem>

namespace kerfu {

/// Where the player's files live. The application sets both folders before the game starts.
class Storage {
public:
    /// Saves, preferences and logs.
    static inline std::filesystem::path dataFolder;
    /// What can be made or fetched again.
    static inline std::filesystem::path cacheFolder;
};

}  // namespace kerfu
