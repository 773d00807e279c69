/*
 * Runs sign-in, achievements and leaderboards against a scripted platform service, whose switches
 * decide whether the silent and the dialog sign-in succeed. The fixture installs the service, a
 * test sets the switches and launches the game, and the expectations read what reached the
 * service: reports, shown boards and its profile. Sign-ins and scores take a few frames to arrive,
 * so the tests run frames before they look. Two more tests cover subscribing to the sign-in event
 * from several threads and the record lookups of the desktop store data.
 */
#include <atomic>
#include <thread>

#include "core/brasken_global.h"
#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "missions/desktop_stores/achs_leaderboards_data_set.h"
#include "missions/desktop_stores/steam_epic_manager.h"
#include "missions/games_service/achievements.h"
#include "missions/games_service/game_center_gpgs_config.h"
#include "missions/games_service/game_center_gpgs_manager.h"
#include "missions/games_service/leaderboards.h"
#include "platform/games/scripted_games_service.h"
#include "screens/frontend/eggs/reward_chest.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GamesServiceTest : public GameTest {
protected:
    // Installing here, before Launch, lets a test set the switches first, so that the sign-in made
    // during the launch already meets them.
    GamesServiceTest() : service(GamesService::Install<ScriptedGamesService>()) {}

    void Launch() {
        GameManager::LoadGameData();
        BraskenGlobal::Create();
        Frames(3);
    }

    // Answers the value of the board's first entry, or -1 for a board that is missing or empty, so
    // "no score yet" can't be mistaken for a score of 0.
    static int64_t Best(const GamesProfile& profile) {
        const auto board = profile.boards.find("distance");
        return board == profile.boards.end() || board->second.empty() ? -1 : board->second[0].value;
    }

    ScriptedGamesService& service;
};

TEST_F(GamesServiceTest, HatchingReportsOnlyWhatGrew) {
    Launch();
    ASSERT_TRUE(GameCenter_GPGSManager::UserSignedIn());
    RewardChestManager::Instance().dailyChest->Consume();
    // One egg is 1 of 1 for the first achievement and 1 of 5 for the second, hence 100 and 20
    // percent. Applying again adds no report, because neither figure has grown.
    EXPECT_THAT(service.reports, ElementsAre("hatch.an.egg 100", "hatch.5.eggs 20"));
    GameData::ApplyAchievements();
    EXPECT_EQ(service.reports.size(), 2u);
}

TEST_F(GamesServiceTest, ProgressMadeSignedOutIsReportedAfterTheSignIn) {
    service.silentSucceeds = false;
    Launch();
    EXPECT_TRUE(GameCenter_GPGSManager::SignInPending());
    // Complete says that the silent attempt is over, not that it succeeded: it is true here
    // although the attempt failed, and SignIn below turns it false again.
    EXPECT_TRUE(GameCenter_GPGSManager::UserSignInComplete());
    RewardChestManager::Instance().dailyChest->Consume();
    // Empties the list so that the last expectation sees just what is reported after the sign-in.
    service.reports.clear();

    bool taken = false;
    Leaderboards::ReportScore(Leaderboards::DISTANCE_BOARD, 1'234'000, true,
                              [&](bool succeeded) { taken = succeeded; });
    // Gives a score that is sent too early the frames to arrive; the board must still be empty
    // while nobody is signed in.
    Frames(2);
    EXPECT_EQ(Best(service.Profile()), -1);

    GameCenter_GPGSManager::SignIn();
    EXPECT_FALSE(GameCenter_GPGSManager::UserSignInComplete());
    Frames(3);
    // The waiting score arrives, and the refresh found nothing, so the egg is reported again.
    EXPECT_EQ(Best(service.Profile()), 1'234'000);
    EXPECT_EQ(Best(GamesProfile::Load()), 1'234'000);  // it is kept for the next launch
    GameData::ApplyAchievements();
    EXPECT_THAT(service.reports, ElementsAre("hatch.an.egg 100", "hatch.5.eggs 20"));
}

TEST_F(GamesServiceTest, TheBoardButtonShowsTheBoardOrSignsIn) {
    service.silentSucceeds = false;
    service.dialogSucceeds = false;
    Launch();
    Leaderboards::Show(Leaderboards::DISTANCE_BOARD);  // the generic display while signed out
    EXPECT_THAT(service.shownBoards, ElementsAre(""));
    GameCenter_GPGSManager::SignIn();
    Frames(2);
    EXPECT_FALSE(GameCenter_GPGSManager::UserSignedIn());

    service.dialogSucceeds = true;
    GameCenter_GPGSManager::SignIn();
    Frames(2);
    Leaderboards::Show(Leaderboards::DISTANCE_BOARD);
    // A board that the game doesn't know shows nothing: of these two calls, one adds an entry to
    // the list.
    Leaderboards::Show("no.such.board");
    Frames(2);
    EXPECT_THAT(service.shownBoards, ElementsAre("", "distance"));
}

TEST_F(GamesServiceTest, UnknownIdsAndMalformedRecordsAreSkipped) {
    const GameCenter_GPGSConfig config(R"({
      "achievements": {"a": {"gcID": "x", "gpgsID": "ga"}, "b": {"gpgsID": "gb"}, "c": 5,
                       "d": {"gcID": 1, "gpgsID": "gd"}},
      "leaderboards": null
    })");
    // Two of the four records are kept. "d" stays although its gcID is a number, which reads as
    // empty text, and its id of 1 is its place among the kept records, not its place 3 in the
    // document.
    ASSERT_EQ(config.achievements.size(), 2u);
    EXPECT_EQ(config.achievements[1].key, "d");
    EXPECT_EQ(config.achievements[1].id, 1);
    EXPECT_EQ(config.achievements[1].gamecenterID, "");
    EXPECT_TRUE(config.leaderboards.empty());

    // The service holds an achievement that the game doesn't know, and one that it does.
    service.silentSucceeds = false;
    Launch();
    // Signs in on the service itself, past the manager, so that both records are already there
    // when the manager's own sign-in refreshes.
    service.SignInInteractively([](bool) {});
    Frames(2);
    service.ReportProgress("retired", 50);
    service.ReportProgress("hatch.5.eggs", 40);
    GameCenter_GPGSManager::SignIn();
    Frames(3);
    service.reports.clear();
    Achievements::SetProgress("hatch.5.eggs", 2, 5);  // 40%, no growth
    Achievements::SetProgress("unknown", true);
    Achievements::ReportAll();
    EXPECT_THAT(service.reports, IsEmpty());
    // 3 of 5 is 60 percent, above the 40 that the service holds, so this step is reported where 2
    // of 5 was not.
    Achievements::SetProgress("hatch.5.eggs", 3, 5);
    Achievements::ReportAll();
    EXPECT_THAT(service.reports, ElementsAre("hatch.5.eggs 60"));
}

}  // namespace
}  // namespace kerfu

namespace kerfu {
namespace {

// The main thread raises the event 20,000 times while three threads keep adding and dropping
// listeners. The listener kept by the main thread must hear every one of those calls.
TEST_F(GamesServiceTest, OtherThreadsMaySubscribeToTheSignInWhileItIsAnnounced) {
    constexpr int ANNOUNCEMENTS = 20'000;
    int keptHeard = 0;
    const Subscription kept =
        GameCenter_GPGSManager::SignedInEvent.Subscribe([&](bool) { ++keptHeard; });
    std::atomic<bool> stop = false;
    std::vector<std::thread> listeners;
    for (int t = 0; t < 3; ++t) {
        listeners.emplace_back([&] {
            while (!stop) {
                // The subscription ends with each pass of the loop, so the listener list both
                // grows and shrinks during the announcements.
                const Subscription passing =
                    GameCenter_GPGSManager::SignedInEvent.Subscribe([](bool) {});
            }
        });
    }
    for (int i = 0; i < ANNOUNCEMENTS; ++i) GameCenter_GPGSManager::SignedInEvent.Raise(true);
    stop = true;
    // The threads use locals of this test by reference, so they must end before it returns.
    // Destroying a std::thread that was not joined would also terminate the program.
    for (auto& thread : listeners) thread.join();
    // No subscription from another thread pushed the main thread's listener out of the list.
    EXPECT_EQ(keptHeard, ANNOUNCEMENTS);
}

TEST_F(GamesServiceTest, TheDesktopStoreDataLooksUpItsRecords) {
    const auto& data = AchsLeaderboardsDataSet::instance();
    ASSERT_TRUE(data.GetAchievement("hatch.an.egg"));
    EXPECT_EQ(data.GetAchievement("hatch.an.egg")->steamID, "HATCH_AN_EGG");
    // Two achievements list the same statistic: the later one is found.
    EXPECT_EQ(data.GetAchievementWithStat("eggs_hatched")->epicID, "hatch.5.eggs");
    EXPECT_EQ(data.GetLeaderboard("distance")->stat.aggregationType,
              AchsLeaderboardsDataSet::AggregationType::MAX);
    EXPECT_FALSE(data.GetAchievement("nope") || data.GetAchievementWithStat("nope") ||
                 data.GetLeaderboard("nope"));

    BraskenGlobal::Create();
    Steam_EpicManager::Create();
    Steam_EpicManager::Create();
    EXPECT_TRUE(Steam_EpicManager::instance);
    // Stops the test on null, since the next line goes through the pointer.
    ASSERT_TRUE(Steam_EpicSocial::current);
    EXPECT_TRUE(Steam_EpicSocial::current->friends.empty());
    EXPECT_FALSE(Steam_EpicManager::UserSignedIn());
}

}  // namespace
}  // namespace kerfu
