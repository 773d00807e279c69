/*
 * Answers games requests from a GamesProfile in memory and saves the whole profile after a change.
 * The work is done during the call, except for a sign-in, which takes effect a frame later;
 * callbacks run on the next frame through Answer or SignIn. Progress, scores and saved games need
 * a signed-in player, and saved games must also be enabled in Configure.
 */
#include "platform/games/local_games_service.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/routine.h"

namespace kerfu {
namespace {

// Takes callback and value by copy, so the answer is the state at the time of the call, whatever
// changes before the next frame.
template <class Callback, class Value>
void Answer(Callback callback, Value value) {
    Routines::Start(CallAfter(NextFrame(), [=] { callback(value); }));
}

}  // namespace

void LocalGamesService::Configure(bool enableSavedGames) {
    savedGamesEnabled = enableSavedGames;
    profile = GamesProfile::Load();
}

void LocalGamesService::SignIn(bool succeeds, Outcome outcome) {
    Routines::Start(CallAfter(NextFrame(), [=, this] {
        // Set before the outcome runs, so the callback sees the new state. A failed sign-in also
        // ends an earlier one, and leaves the waiting scores in place.
        authenticated = succeeds;
        if (authenticated) {
            // The exchange empties the list, so a later sign-in doesn't add the same scores again.
            // Each keeps the date of its report.
            for (const auto& [board, score] : std::exchange(waitingScores, {})) Keep(board, score);
        }
        outcome(succeeds);
    }));
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent) {
    // Progress only rises: with 40 held, 30 is ignored and 120 is stored as 100. The negated
    // comparison turns NaN away too.
    if (!authenticated || !(percent > profile.achievements[achievementId])) return;
    profile.achievements[achievementId] = std::min(percent, 100.0);
    // Should this fail, the save game reports the progress again after the next launch.
    std::ignore = profile.Save();
}

void LocalGamesService::LoadAchievements(
    std::function<void(const std::vector<Achievement>&)> loaded) {
    std::vector<Achievement> list;
    for (const auto& [id, percent] : profile.achievements) list.push_back({id, percent});
    Answer(std::move(loaded), list);
}

void LocalGamesService::ReportScore(int64_t score, const std::string& boardId, Outcome outcome) {
    const GamesProfile::Score dated{score, Time::UtcNow()};
    if (!authenticated) waitingScores.emplace(boardId, dated);
    // Before the sign-in the outcome is false, although the score waits and may still reach the
    // board.
    Answer(std::move(outcome), authenticated && Keep(boardId, dated));
}

// A score that the board refuses counts as success, since there is nothing to write. False means
// that a new score could not be saved.
bool LocalGamesService::Keep(const std::string& boardId, GamesProfile::Score score) {
    return !profile.AddScore(boardId, score) || profile.Save();
}

void LocalGamesService::ShowBoard(const std::string& boardId,
                                  std::function<void(DisplayStatus)> done) {
    if (authenticated) display(profile, boardId);
    Answer(std::move(done), authenticated ? DisplayStatus::Shown : DisplayStatus::NotAuthorised);
}

void LocalGamesService::ShowDefaultBoard() {
    // Without a default the first board by identifier is shown: "easy" before "hard".
    const bool takeFirst = defaultBoard.empty() && !profile.boards.empty();
    display(profile, takeFirst ? profile.boards.begin()->first : defaultBoard);
}

void LocalGamesService::OpenSavedGame(const std::string& name,
                                      std::function<void(std::optional<SavedGame>)> opened) {
    std::optional<SavedGame> game;
    if (CanUseSavedGames()) {
        // The subscript creates an empty game for a new name. It reaches the file with the next
        // save of the profile.
        const GamesProfile::SavedGame& held = profile.savedGames[name];
        game = SavedGame{name, held.playedTime, held.description};
    }
    Answer(std::move(opened), game);
}

void LocalGamesService::ReadSavedGame(const SavedGame& game,
                                      std::function<void(std::optional<Bytes>)> read) {
    std::optional<Bytes> data;
    // A name that isn't held gives empty data; no value at all means that saved games can't be
    // used.
    if (CanUseSavedGames()) data = profile.savedGames[game.name].data;
    Answer(std::move(read), data);
}

void LocalGamesService::CommitSavedGame(const SavedGame& game, ByteView data) {
    if (!CanUseSavedGames()) return;
    profile.savedGames[game.name] = {game.playedTime, game.description, {data.begin(), data.end()}};
    std::ignore = profile.Save();
}

void LocalGamesService::DeleteSavedGame(const SavedGame& game) {
    // The file is written only if there was something to erase.
    if (CanUseSavedGames() && profile.savedGames.erase(game.name) > 0) std::ignore = profile.Save();
}

}  // namespace kerfu
