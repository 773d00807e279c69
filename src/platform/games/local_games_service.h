/*
 * Holds the player's state for the desktop: a profile that mirrors the file, the sign-in flag, and
 * the scores that wait for it. Configure fills the profile, SignIn opens the way for changes, and
 * drawing a board is left to the function given to the constructor.
 */
#pragma once

#include "platform/games/games_profile.h"
#include "platform/games/games_service.h"

namespace kerfu {

/// A games service whose one player lives in a file in the data folder. Like a real one it answers
/// a frame later. Scores that come before the sign-in wait for it.
class LocalGamesService : public GamesService {
public:
    /// Puts a board on the screen.
    using Display = std::function<void(const GamesProfile& profile, const std::string& boardId)>;

    explicit LocalGamesService(Display display) : display(std::move(display)) {}

    // Has to precede any change: until it has loaded the file the profile is empty, and a save
    // writes the profile whole.
    void Configure(bool enableSavedGames) override;

    void SignInSilently(Outcome outcome) override { SignIn(true, std::move(outcome)); }
    void SignInInteractively(Outcome outcome) override { SignIn(true, std::move(outcome)); }
    bool IsAuthenticated() const override { return authenticated; }
    // Takes effect at once, unlike a sign-in. The profile stays loaded, and scores reported from
    // now on wait again.
    void SignOut() override { authenticated = false; }

    void ReportProgress(const std::string& achievementId, double percent) override;
    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> loaded) override;

    void ReportScore(int64_t score, const std::string& boardId, Outcome outcome) override;
    void SetDefaultBoard(const std::string& boardId) override { defaultBoard = boardId; }
    void ShowBoard(const std::string& boardId, std::function<void(DisplayStatus)> done) override;
    void ShowDefaultBoard() override;

    void OpenSavedGame(const std::string& name,
                       std::function<void(std::optional<SavedGame>)> opened) override;
    void ReadSavedGame(const SavedGame& game,
                       std::function<void(std::optional<Bytes>)> read) override;
    void CommitSavedGame(const SavedGame& game, ByteView data) override;
    void DeleteSavedGame(const SavedGame& game) override;

    // A live reference, which shows later changes too.
    const GamesProfile& Profile() const { return profile; }

protected:
    // Both public sign-ins end here; a derived class can pass a different result.
    void SignIn(bool succeeds, Outcome outcome);

private:
    bool CanUseSavedGames() const { return authenticated && savedGamesEnabled; }
    bool Keep(const std::string& boardId, GamesProfile::Score score);

    Display display;
    GamesProfile profile;
    bool authenticated = false;
    bool savedGamesEnabled = false;
    std::string defaultBoard;
    // A multimap, since several scores may wait for the same board.
    std::multimap<std::string, GamesProfile::Score> waitingScores;
};

}  // namespace kerfu
