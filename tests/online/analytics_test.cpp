/*
 * Checks which events the analytics calls send, how the local log keeps to its size, and which
 * reminders a pause schedules. The analytics tests call static functions, then compare the
 * recorded lines in order, so an extra or missing event fails as surely as a wrong one. Time moves
 * through Time::Skip and Frames, which lets durations be compared as exact numbers. The reminder
 * test works through a file instead: pausing writes it and resuming removes it.
 */
#include "online/analytics/analytics.h"

#include "core/brasken_global.h"
#include "core/game_manager.h"
#include "core/util/marlok_string.h"
#include "engine/application.h"
#include "engine/base/files.h"
#include "engine/base/storage.h"
#include "engine/base/time.h"
#include "online/analytics/brasken_analytics_tracker.h"
#include "online/analytics/marlok_crashlytics.h"
#include "platform/desktop/bounded_log.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "support/online_test.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Tracker = BraskenAnalyticsTracker;

class AnalyticsTest : public GameTest {
protected:
    AnalyticsLines analytics;
};

TEST_F(AnalyticsTest, EachBackEndGetsAnEventInItsOwnForm) {
    // The mobile form turns hyphens into underscores and sends the bool as int64:1. The
    // attribution form makes each value a string, so 7 becomes "7" and true becomes "True".
    Analytics::LogEvent("a-b", {{"t-x", "c-d"}, {"i", 7}, {"f", 0.5f}, {"b", true}});
    Analytics::GameSplash();
    EXPECT_THAT(
        *analytics.lines,
        ElementsAre(R"(engine a-b t-x="c-d" i=int:7 f=float:0.5 b=true)",
                    R"(mobile a_b t_x="c-d" i=int64:7 f=double:0.5 b=int64:1)",
                    R"(attribution a-b t-x="c-d" i="7" f="0.5" b="True")",
                    R"(design a-b t-x="c-d" i=int:7 f=float:0.5 b=true)", "engine GameSplash",
                    "mobile GameSplash", "attribution GameSplash", "design GameSplash"));
}

TEST_F(AnalyticsTest, SomeValuesAreWorkedOut) {
    // The save is one second short of 14 days old, so only one whole week is counted.
    Analytics::LogStartup(Time::UtcNow() - 14 * 24h + 1s, 5);
    Analytics::GameOver(99.9f, true);
    Analytics::ActivatePickup(static_cast<PickupType>(77));
    // The line break in the offer name has to become a space, or the event would span two lines.
    Analytics::PopupOfferDismissed("rate\nus", "accept", true, 3, 0);
    EXPECT_THAT(
        analytics.Take(),
        ElementsAre("Startup saveAgeInWeeks=int:1 coinsInBank=int:5",
                    R"(GameOver type="Ghost" travelled=int:99)", R"(ActivatePickup Type="77")",
                    HasSubstr(R"(offer_and_result="rate us__accepted")")));
}

TEST_F(AnalyticsTest, ScreenTimeSkipsGlancesAndTheBackground) {
    Analytics::OpenScreen("A");
    Time::Skip(200ms);
    // B opens 200 ms after A and appears in neither event: the five seconds that follow are
    // credited to A, whose next screen is the home tab.
    Analytics::OpenScreen("B");
    Time::Skip(5s);
    Analytics::OpenHomeTab("C");
    GameManager::onApplicationPause.Raise(true);
    // The ten minutes between pause and resume are left out, so C is reported with 2 seconds.
    Time::Skip(10min);
    GameManager::onApplicationPause.Raise(false);
    Time::Skip(2s);
    // Opening the tab that is already showing sends nothing. D ends C's time but gets no event
    // itself, since no screen follows it.
    Analytics::OpenHomeTab("C");
    Analytics::OpenScreen("D");
    EXPECT_THAT(analytics.Take(),
                ElementsAre(R"(Screen name="A" timeSpent=int:5 previous="nil" next="hometab-C")",
                            R"(Screen name="hometab-C" timeSpent=int:2 previous="A" next="D")"));
}

TEST_F(AnalyticsTest, SessionsAndRunsAreReportedOnce) {
    GameManager::LoadGameData();
    // Drops whatever loading has logged, so that the list below holds only this test's events.
    analytics.Take();
    Tracker::SessionStart();
    Tracker::SessionStart();
    // These nine coins come before the run and are not part of its total, which is 2.
    Tracker::CollectCoin(9);
    Tracker::RunStart("kite");
    Tracker::CollectCoin(2);
    Tracker::ActivateGlider();
    // 16 frames of 0.0625 s make a run of exactly 1 s. The 48 frames after it add 3 s, so the
    // session's ratio is 1 / 4 = 0.25.
    Frames(16, 0.0625f);
    Tracker::RunEnd("pit", 12, "ABORT", "PAUSE_SCREEN");
    // The run is already over, so this second end sends no event and the session still counts one
    // run.
    Tracker::RunEnd("pit", 12, "DEATH", "Lava");
    Frames(48, 0.0625f);
    Tracker::SessionEnd(50);
    Tracker::SessionStart();
    // No frame has passed in this session, and the ratio must still come out as 0.
    Tracker::SessionEnd(50);
    EXPECT_THAT(
        analytics.Take(),
        ElementsAre("SessionStart FirstSession=true", R"(RunStart GliderID="kite")",
                    testing::EndsWith("Duration=float:1 Coins=int:2 GliderUses=int:1"),
                    testing::EndsWith("BankedCoins=int:50 Runs=int:1 RunTimeRatio=float:0.25"),
                    "SessionStart FirstSession=false", testing::EndsWith("RunTimeRatio=float:0")));
}

TEST_F(AnalyticsTest, OnlyExceptionsReachTheCrashReporterBeforeItIsReady) {
    BraskenGlobal::Create();
    // This message is lost because the reporter needs some frames to get ready, whereas the
    // exception below is kept and delivered first.
    MarlokCrashlytics::Log("early");
    Analytics::LogException(std::runtime_error("oops"), false);
    Frames(2);
    MarlokCrashlytics::Log("late");
    EXPECT_THAT(analytics.Take("crash"), ElementsAre("(exception) oops", "late"));
}

TEST_F(AnalyticsTest, TheLocalLogStaysBounded) {
    const auto path = profile.Path() / "log";
    // The messages and their line ends come to at least 10 * 49 + 10 * 56 = 1050 bytes, more than
    // both files may hold together, so old lines have to be discarded.
    for (int launch = 0; launch < 20; ++launch) {
        BoundedLog log(path, 500);
        for (int i = 0; i < 7; ++i) log.Write(fmt::format("line {}", launch));
    }
    EXPECT_LE(file_size(path), 500u);
    // file_size throws when the file is missing, so this also proves that the log was rotated.
    EXPECT_LE(file_size(profile.Path() / "log.old"), 500u);
    EXPECT_THAT(*ReadTextFile(path), testing::EndsWith("line 19\n"));
}

using RemindersTest = GameTest;

TEST_F(RemindersTest, FollowTheEggsAndAreCancelledOnReturn) {
    const auto schedule = [] {
        Application::SetPaused(true);
        // The file has to be read before the game resumes, because resuming cancels the reminders
        // and deletes it.
        const auto file = Storage::dataFolder / "notifications.txt";
        const std::string text = ReadTextFile(file).value_or("");
        Application::SetPaused(false);
        EXPECT_FALSE(exists(file));
        return MarlokString::Split(MarlokString::Trim(text), '\n');
    };
    GameManager::LoadGameData();
    BraskenGlobal::Create();
    RewardChestManager& eggs = RewardChestManager::Instance();
    // The test clock starts at noon on 10 March 2027, so these fall 5, 10, 15 and 30 days later.
    EXPECT_THAT(schedule(),
                ElementsAre(StartsWith("1\t2027-03-15 12:00:00\tKerfu Brasken\tThe volcano"),
                            StartsWith("2\t2027-03-20"), StartsWith("3\t2027-03-25"),
                            StartsWith("4\t2027-04-09")));

    eggs.dailyChest->Consume();
    eggs.AddChest(std::make_shared<RewardChest>(0));
    for (int i = 0; i < 5; ++i)
        eggs.AddChest(std::make_shared<RewardChest>(0, Time::UtcNow() + 1h));
    const auto full = schedule();
    // Stops the test here if the count is wrong, since the lines below index up to 8.
    ASSERT_EQ(full.size(), 9u);
    EXPECT_THAT(full[0], HasSubstr("daily egg"));
    EXPECT_THAT(full[5], StartsWith("6\t2027-03-10 13:00:00"));
    EXPECT_THAT(full[8], StartsWith("9\t2027-03-25"));
}

}  // namespace
}  // namespace kerfu
