#pragma once

#include <string>

#include "missions/games_service/game_center_gpgs_config.h"

namespace kerfu {

/// The progress of every configured achievement, from 0 to 1. Only what has grown is reported.
/// Keys that the configuration lacks are ignored.
class Achievements {
public:
    static void Clear();
    static bool IdIsValid(const std::string& key);

    static void SetProgress(int id, float progress);
    static void SetProgress(const std::string& key, bool complete);
    static void SetProgress(const std::string& key, float progress);
    static void SetProgress(const std::string& key, int progress, int target);

    static void NoReport();
    static void ReportAll();
    /// Takes over the service's values, so that progress made while signed out counts as growth.
    static void Refresh();

    /// Null when there is none.
    static const GameCenter_GPGSConfig::Achievement* GetAchievementFromGPGSID(
        const std::string& idStr);
};

}  // namespace kerfu
