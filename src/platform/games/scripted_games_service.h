#pragma once

#include <fmt/core.h>

#include "platform/games/local_games_service.h"

namespace kerfu {

/// The local games service, with sign-ins that end as a test says, and a note of what it was asked.
class ScriptedGamesService : public LocalGamesService {
public:
    ScriptedGamesService()
        : LocalGamesService([this](const GamesProfile&, const std::string& boardId) {
              shownBoards.push_back(boardId);
          }) {}

    void SignInSilently(Outcome outcome) override { SignIn(silentSucceeds, std::move(outcome)); }
    void SignInInteractively(Outcome outcome) override {
        ++dialogCount;
        SignIn(dialogSucceeds, std::move(outcome));
    }
    void ReportProgress(const std::string& achievementId, double percent) override {
        reports.push_back(fmt::format("{} {:.0f}", achievementId, percent));
        LocalGamesService::ReportProgress(achievementId, percent);
    }

    bool silentSucceeds = true;
    bool dialogSucceeds = true;
    int dialogCount = 0;
    /// Each an identifier, a blank and the percentage.
    std::vector<std::string> reports;
    std::vector<std::string> shownBoards;
};

}  // namespace kerfu
