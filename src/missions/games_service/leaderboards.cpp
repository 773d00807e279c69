/*
 * Passes scores and display requests on to the games service, after looking up the service's id
 * for the game's key in the shared configuration.
 */
#include "missions/games_service/leaderboards.h"

#include "missions/games_service/game_center_gpgs_config.h"
#include "missions/games_service/game_center_gpgs_manager.h"
#include "platform/games/games_service.h"

namespace kerfu {

void Leaderboards::ReportScore(const std::string& leaderboardId, int64_t score, bool setAsDefault,
                               std::function<void(bool)> onComplete) {
    const auto* board = GameCenter_GPGSConfig::instance().leaderboards.Find(leaderboardId);
    // `onComplete` is not called for an unknown key, so callers can't count on hearing back.
    if (!board) return;
    GamesService::Get().ReportScore(score, board->gpgsID, [onComplete](bool succeeded) {
        if (onComplete) onComplete(succeeded);
    });
    if (setAsDefault) GamesService::Get().SetDefaultBoard(board->gpgsID);
}

void Leaderboards::Show(const std::string& leaderboardId) {
    const auto* board = GameCenter_GPGSConfig::instance().leaderboards.Find(leaderboardId);
    if (!board) return;
    if (!GameCenter_GPGSManager::UserSignedIn()) return GamesService::Get().ShowDefaultBoard();
    GamesService::Get().ShowBoard(board->gpgsID, [](GamesService::DisplayStatus status) {
        // The service can refuse a player who still counted as signed in; signing out tells the
        // listeners of `SignedInEvent`.
        if (status == GamesService::DisplayStatus::NotAuthorised) GameCenter_GPGSManager::SignOut();
    });
}

}  // namespace kerfu
