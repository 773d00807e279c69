#pragma once

#include <functional>

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"
#include "platform/service.h"

namespace kerfu {

/// The platform's sign-in, achievements, leaderboards and saved games. Each callback runs once, on
/// the main thread.
class GamesService : public Service<GamesService> {
public:
    using Outcome = std::function<void(bool succeeded)>;

    struct Achievement {
        std::string id;
        double percentCompleted = 0;
    };

    enum class DisplayStatus { Shown, NotAuthorised };

    struct SavedGame {
        std::string name;
        /// Of two versions in conflict, the one played longer is kept.
        TimeSpan playedTime{};
        std::string description;
    };

    /// Comes before everything else.
    virtual void Configure(bool enableSavedGames) = 0;

    virtual void SignInSilently(Outcome outcome) = 0;
    virtual void SignInInteractively(Outcome outcome) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;

    virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> loaded) = 0;

    virtual void ReportScore(int64_t score, const std::string& boardId, Outcome outcome) = 0;
    virtual void SetDefaultBoard(const std::string& boardId) = 0;
    virtual void ShowBoard(const std::string& boardId, std::function<void(DisplayStatus)> done) = 0;
    virtual void ShowDefaultBoard() = 0;

    /// A name that is new opens an empty game. Nothing on failure, here and in reading.
    virtual void OpenSavedGame(const std::string& name,
                               std::function<void(std::optional<SavedGame>)> opened) = 0;
    virtual void ReadSavedGame(const SavedGame& game,
                               std::function<void(std::optional<Bytes>)> read) = 0;
    virtual void CommitSavedGame(const SavedGame& game, ByteView data) = 0;
    virtual void DeleteSavedGame(const SavedGame& game) = 0;
};

}  // namespace kerfu
