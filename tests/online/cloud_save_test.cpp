/*
 * Tests saved games against a scripted games service: when a file may be written or deleted, and
 * how often a player is asked to sign in. Each test creates the cloud save before the games
 * service manager, then runs a few frames for the answers to arrive. Whatever a fetch delivers
 * passes through one file handler into a list, which the tests compare as a whole.
 */
#include "core/global.h"
#include "engine/base/preferences.h"
#include "missions/games_service/game_center_gpgs_manager.h"
#include "online/cloud/marlok_cloud_save.h"
#include "platform/games/scripted_games_service.h"
#include "platform/scripted_remote_settings.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using testing::ElementsAre;

class CloudSaveTest : public GameTest {
protected:
    CloudSaveTest() {
        SceneObject::Create("Global")->Add<Global>();
        // A fetch of a file that has no content still calls the handler, with one empty version,
        // so it shows up as an empty string in the list.
        MarlokCloudSave::AddFileHandler("progress", [this](const std::vector<Bytes>& versions) {
            for (const Bytes& version : versions) loaded.emplace_back(AsText(version));
        });
    }

    // Members are initialised before the constructor body runs, so the scripted service is
    // installed before Global is added.
    ScriptedGamesService& games = GamesService::Install<ScriptedGamesService>();
    std::vector<std::string> loaded;
};

TEST_F(CloudSaveTest, OnlyAFetchedFileCanBeSavedOrDeleted) {
    EXPECT_FALSE(MarlokCloudSave::SaveFile("progress", AsBytes("early")));
    EXPECT_FALSE(MarlokCloudSave::DeleteFile("progress"));

    // Before the games service starts, so that saved games are switched on.
    MarlokCloudSave::Create();
    GameCenter_GPGSManager::Create();
    Frames(3);
    EXPECT_THAT(loaded, ElementsAre(""));
    EXPECT_TRUE(MarlokCloudSave::SaveFile("progress", AsBytes("level 7")));
    // No handler was added under this name, so the file was not fetched and cannot be saved.
    EXPECT_FALSE(MarlokCloudSave::SaveFile("other", AsBytes("x")));

    MarlokCloudSave::FetchFiles();
    Frames(3);
    EXPECT_THAT(loaded, ElementsAre("", "level 7"));
    EXPECT_TRUE(MarlokCloudSave::DeleteFile("progress"));
    // Deleting withdraws the permission to save, even though the file had been fetched before.
    EXPECT_FALSE(MarlokCloudSave::SaveFile("progress", AsBytes("gone")));
    MarlokCloudSave::FetchFiles();
    Frames(3);
    EXPECT_THAT(loaded, ElementsAre("", "level 7", ""));
}

/// The remote limit, and how many dialogs a player who has been asked twice then sees.
class SignInNagTest : public CloudSaveTest,
                      public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SignInNagTest, AsksOncePerProcessAndOnlyBelowTheLimit) {
    const auto [limit, dialogs] = GetParam();
    // The stored count is 2. With a limit of 2 it is not below the limit and no dialog appears;
    // with a limit of 3 one does.
    RemoteSettings::Install<ScriptedRemoteSettings>(
        ScriptedRemoteSettings::Values{{"cloudsave_nagcount", std::to_string(limit)}});
    // Both ways of signing in fail, so no file is ever loaded.
    games.dialogSucceeds = false;
    Preferences::SetInt("cloudsave-nagcount", 2);
    games.silentSucceeds = false;
    MarlokCloudSave::Create();
    GameCenter_GPGSManager::Create();
    Frames(3);
    GameCenter_GPGSManager::SignedInEvent.Raise(false);
    Frames(3);
    EXPECT_EQ(games.dialogCount, dialogs);
    // The count goes from 2 to 3 even when the limit prevents the dialog. It would be 4 if the
    // second failed sign-in had counted again.
    EXPECT_EQ(Preferences::GetInt("cloudsave-nagcount"), 3);
    EXPECT_TRUE(loaded.empty());
}

INSTANTIATE_TEST_SUITE_P(Limits, SignInNagTest, testing::Values(std::pair(2, 0), std::pair(3, 1)));

}  // namespace
}  // namespace kerfu
