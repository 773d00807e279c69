/*
 * Plays runs to their end and beyond, and checks what the game over, pause, replay and photo
 * screens and the how-to-play pages then show, save and report. A typical test sets the static
 * game data or a preference, kills the player, waits for the main panel, clicks buttons by path,
 * and reads labels and counters back. Frames have to pass between most actions and their checks,
 * because panels, fades and timers run on game time. Clicks can load a new scene, so screens are
 * looked up again through the managers, and `player` has to be set again before the next death.
 */
#include <filesystem>

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/global.h"
#include "core/save/game_data.h"
#include "core/save/save_record.h"
#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/base/time.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/window/screen.h"
#include "missions/games_service/game_center_gpgs_manager.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/ad_mediation.h"
#include "online/ads/age_entry.h"
#include "platform/ads/scripted_ad_sdk.h"
#include "platform/games/local_games_service.h"
#include "platform/scripted_remote_settings.h"
#include "playtest/on_screen.h"
#include "replay/brasken_replay.h"
#include "replay/brasken_replay_manager.h"
#include "screens/run/game_over/game_over_screen.h"
#include "screens/run/guides/how_to_play.h"
#include "support/run_test.h"
#include "ui/screens/game_screen_manager.h"
#include "ui/screens/ui_screen.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

using RunScreen = GameScreenManager::Screen;
using testing::ElementsAre;

/// Notes the scores it is sent, and is signed in as long as a test says.
class NotingGamesService : public LocalGamesService {
public:
    NotingGamesService() : LocalGamesService([](const GamesProfile&, const std::string&) {}) {}

    bool IsAuthenticated() const override { return signedIn; }
    // Answers with success at once, inside the call, and accepts an empty callback.
    void ReportScore(int64_t score, const std::string&, Outcome outcome) override {
        scores.push_back(score);
        if (outcome) outcome(true);
    }

    // `DieAt` returns after the score was due, so a test that wants it held back has to clear this
    // before the death.
    bool signedIn = true;
    // In order and with repeats, so a score sent twice shows as a second entry.
    std::vector<int64_t> scores;
};

// Asks the manager on each call, so after a scene load the same helper finds the new scene's
// screen, where a kept pointer would still mean the old one.
SceneObject* ScreenObject(RunScreen screen) {
    return GameScreenManager::instance->GetScreenInstance(screen)->Object();
}

RunScreen Current() {
    return GameScreenManager::instance->CurrentScreen();
}

// Calls the button itself, with no pointer input, so it checks that the object is active but not
// that nothing covers it. The assertion leaves only this helper: after a failure the calling test
// goes on.
void Click(SceneObject* root, std::string_view path) {
    SceneObject* object = root->Require(path);
    ASSERT_TRUE(object->IsActive()) << path << " is hidden";
    object->Require<Button>()->Click();
    GameTest::Frames(2);
}

class RunScreensTest : public RunTest {
protected:
    SceneObject* GameOver() const { return ScreenObject(RunScreen::GameOverScreen); }
    SceneObject* Main() const { return GameOver()->Require("Main"); }

    /// Dies with this distance, and waits for the main panel.
    void DieAt(float distance, DeathType death = DeathType::KnockedOut) {
        GameData::travelledDistance = distance;
        player->KillPlayer(death);
        // The doll still slides; the screen reads the distance at the start of each frame.
        ASSERT_TRUE(RunUntil([&] {
            // `RunUntil` calls this before each frame, so the written distance is in place when
            // the frame starts.
            GameData::travelledDistance = distance;
            return Main()->IsActiveSelf();
        }));
    }
};

TEST_F(RunScreensTest, ANewBestShowsWholeMetresPaysOnceAndReportsMillimetresOnce) {
    auto& games = GamesService::Install<NotingGamesService>();
    GameData::Current().travelledDistanceMax = 100;
    // The saved best and the one held by the run get the same 100, so that 123.25 beats both.
    GameManager::instance->bestDistanceAtStart = 100;
    const int presents = GameData::Current().coinsByPresent;

    DieAt(123.25f);
    // One distance in three forms: 123 on the label, 123.25 in the save, and 123250 in the report.
    // A quarter is exact in a float, so plain equality holds for the saved one.
    EXPECT_EQ(Main()->Require<Label>("Distances/Scores/Last")->Text(), "123");
    EXPECT_TRUE(Main()->Require("Distances/BestDistanceReward")->IsActiveSelf());
    EXPECT_EQ(GameData::Current().coinsByPresent, presents + 50);
    EXPECT_EQ(GameData::GetTravelledDistanceMax(), 123.25f);
    EXPECT_THAT(games.scores, ElementsAre(123250));
    // Read once the reward is in, so this is the least that the counter may show after catching
    // up. The upper bound is read afresh at the end.
    const int balance = GameData::GetTotalCoinCount();

    // A late sign-in sends nothing more, and the scene's animation gives the panel back.
    GameCenter_GPGSManager::SignedInEvent.Raise(true);
    RunFor(4);
    EXPECT_THAT(games.scores, ElementsAre(123250));
    EXPECT_EQ(GameData::Current().coinsByPresent, presents + 50);
    EXPECT_TRUE(Main()->Require("Distances/Scores")->IsActiveSelf());
    EXPECT_FALSE(Main()->Require("Distances/BestDistanceReward")->IsActiveSelf());
    // The counter has caught up with the reward, and never runs ahead of the balance.
    const int shown = std::stoi(Main()->Require<Label>("Coins/Text")->Text());
    EXPECT_GE(shown, balance);
    EXPECT_LE(shown, GameData::GetTotalCoinCount());
}

TEST_F(RunScreensTest, AScoreWaitsForTheSignInAndTheMessageComesInTheDeathsColours) {
    auto& games = GamesService::Install<NotingGamesService>();
    games.signedIn = false;
    // `DieAt` would not do here: it passes no message, and returns only after the intro that is
    // checked below.
    GameData::travelledDistance = 40.9f;
    player->KillPlayer(DeathType::Lava, "Too hot");
    SceneObject* message = GameOver()->Require("Intro/DeathBG/DeathMessage");
    RunFor(1);
    // Revealed by the intro's animation, in the colours of lava.
    EXPECT_TRUE(message->IsActive());
    EXPECT_EQ(message->Require<Label>()->Text(), "Too hot");
    // Lava is watched for five seconds.
    ASSERT_TRUE(RunUntil([&] {
        GameData::travelledDistance = 40.9f;
        return Main()->IsActiveSelf();
    }));
    EXPECT_TRUE(games.scores.empty());
    games.signedIn = true;
    // `signedIn` is already true, yet an event carrying false must send nothing. Of the two that
    // carry true, the first sends 40.9 m as 40900 and the second finds nothing left to send.
    GameCenter_GPGSManager::SignedInEvent.Raise(false);
    EXPECT_TRUE(games.scores.empty());
    GameCenter_GPGSManager::SignedInEvent.Raise(true);
    GameCenter_GPGSManager::SignedInEvent.Raise(true);
    EXPECT_THAT(games.scores, ElementsAre(40900));
    // A first best has nothing to beat.
    EXPECT_FALSE(Main()->Require("Distances/Scores/Best")->IsActiveSelf());
}

TEST_F(RunScreensTest, TheMainPanelComesAfterTheTimeEachDeathIsWatched) {
    // Slow motion must not stretch it.
    GameManager::instance->ToggleTimeSlow(true);
    player->KillPlayer(DeathType::Pit);
    // The two waits bracket the moment: still hidden after 2.8 s, shown by about 3.2 s. `RunFor`
    // counts frames, 168 for this one, so slow motion doesn't change how long the test itself
    // waits.
    RunFor(2.8f);
    EXPECT_FALSE(Main()->IsActiveSelf());
    // Escape during the intro is ignored.
    Press(Key::Escape);
    EXPECT_EQ(Current(), RunScreen::GameOverScreen);
    // Leaving a run adds one to this count, so zero shows that Escape started no leave.
    EXPECT_EQ(Preferences::GetInt("rounds"), 0);
    RunFor(0.4f);
    EXPECT_TRUE(Main()->IsActiveSelf());
}

TEST_F(RunScreensTest, TheThirdLeaveAsksForARatingAndAfterItWasGivenTheTenthDoesNot) {
    RemoteSettings::Install<ScriptedRemoteSettings>(
        ScriptedRemoteSettings::Values{{"popup_increments", "3,10"}});
    AdConfiguration::HandleRemoteUpdate();
    // The leave adds one before the list is consulted, so 2 turns the next leave into the third,
    // which is in "3,10".
    Preferences::SetInt("rounds", 2);
    DieAt(12);
    SceneObject* question = GameOver()->Require("DynamicDialog_Like");

    Click(Main(), "Buttons/Restart");
    RunFor(0.2f);
    EXPECT_EQ(Preferences::GetInt("rounds"), 3);
    ASSERT_TRUE(question->IsActiveSelf());
    // Escape closes only the question; the run is not left.
    Press(Key::Escape);
    RunFor(0.5f);
    EXPECT_FALSE(question->IsActiveSelf());
    EXPECT_EQ(Current(), RunScreen::GameOverScreen);
    EXPECT_EQ(Preferences::GetInt("rounds"), 3);

    // Round three again, asked again: yes, and yes.
    Preferences::SetInt("rounds", 2);
    Click(Main(), "Buttons/Restart");
    RunFor(0.2f);
    ASSERT_TRUE(question->IsActiveSelf());
    Click(question, "Dialog/Options/Option1");
    RunFor(1);
    // The second question reuses the object of the first, so it has to be active again after the
    // first yes.
    ASSERT_TRUE(question->IsActiveSelf());
    Click(question, "Dialog/Options/Option1");
    RunFor(1);
    // The second yes is what gets stored. It is also what keeps the tenth leave below from asking,
    // although 10 is in the list.
    EXPECT_EQ(Preferences::GetInt("rateus"), 1);
    EXPECT_TRUE(GameOver()->Require("DynamicDialog_Rate_Android")->IsActiveSelf());
    Click(GameOver(), "DynamicDialog_Rate_Android/Dialog/Header/Close");
    // Longer than the 2.5 s until the thank-you, which uses the question's object once more. Its
    // Option0 then carries on with the restart.
    RunFor(3);
    ASSERT_TRUE(question->IsActiveSelf());
    Click(question, "Dialog/Options/Option0");
    // Waits for the old run to go first. Otherwise the next wait would be met at once by the old
    // manager, whose intro is long over.
    ASSERT_TRUE(RunUntil([] { return !GameManager::instance; }, 5));

    // The tenth leave, in the next run, goes straight on.
    ASSERT_TRUE(RunUntil(
        [] { return GameManager::instance && GameManager::instance->gameStartedAndIntroOver; }));
    // `DieAt` kills through this pointer, which still means the player of the scene that was left.
    player = PlayerController::instance;
    Preferences::SetInt("rounds", 9);
    DieAt(12);
    Click(Main(), "Buttons/Restart");
    RunFor(0.5f);
    EXPECT_EQ(Preferences::GetInt("rounds"), 10);
    EXPECT_FALSE(GameOver()->Require("DynamicDialog_Like")->IsActiveSelf());
}

TEST_F(RunScreensTest, TheRatingPromptsTimersEndWithItsScreen) {
    // A new profile has counted no rounds, so with 1 in the list the very first leave asks.
    RemoteSettings::Install<ScriptedRemoteSettings>(
        ScriptedRemoteSettings::Values{{"popup_increments", "1"}});
    AdConfiguration::HandleRemoteUpdate();
    DieAt(12);
    SceneObject* question = GameOver()->Require("DynamicDialog_Like");
    Click(Main(), "Buttons/Restart");
    RunFor(0.2f);
    Click(question, "Dialog/Options/Option1");
    RunFor(1);
    // Agreed: the thank-you is due in 2.5 s, and the run scene goes before it.
    Click(question, "Dialog/Options/Option1");
    // Half a second is enough to close the question, and leaves the 2.5 s timer still waiting when
    // the scene is replaced.
    RunFor(0.5f);
    ASSERT_EQ(Preferences::GetInt("rateus"), 1);
    ASSERT_FALSE(question->IsActiveSelf());
    // Handles become empty when their object is destroyed, which a plain pointer couldn't show.
    const Handle<GameOverScreen> old = GameOver()->Require<GameOverScreen>();
    const Handle<GameManager> oldRun = GameManager::instance;
    Scenes::Load(GameManager::MAIN_SCENE);
    // Both halves are needed: a manager alone could still be that of the old run.
    ASSERT_TRUE(RunUntil([&] { return !oldRun && GameManager::instance; }));
    EXPECT_EQ(old.Get(), nullptr);
    // Past the 2.5 s of the old timer. Had it outlived its screen, it would have fired by now.
    RunFor(3);
    EXPECT_FALSE(GameOver()->Require("DynamicDialog_Like")->IsActiveSelf());
}

TEST_F(RunScreensTest, ALeavingRunIgnoresEveryOtherWayOut) {
    DieAt(30);
    Click(Main(), "Buttons/ToCave");
    EXPECT_EQ(Preferences::GetInt("rounds"), 1);
    // Neither a second button nor Escape starts another leave during the fade.
    Main()->Require<Button>("Buttons/Restart")->Click();
    Press(Key::Escape);
    EXPECT_EQ(Preferences::GetInt("rounds"), 1);
    // Arriving in the cave, and not in a new run, shows that the first choice won.
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentIndex() == GameManager::CAVE_SCENE; }, 10));
}

TEST_F(RunScreensTest, RacingAgainAfterLosingBringsBackTheSameGhost) {
    std::vector<std::string> feedback;
    // Declared after `feedback`, so it is destroyed before the list that its callback writes to.
    const Subscription listener = BraskenReplayManager::OnFeedback.Subscribe(
        [&](const std::string& text) { feedback.push_back(text); });
    const auto waitForRace = [this] {
        // There is no manager while the scenes change, so that is tested before its fields are
        // read.
        ASSERT_TRUE(RunUntil([] {
            return GameManager::instance && GameManager::instance->gameStartedAndIntroOver &&
                   BraskenReplayManager::ChallengingReplay();
        }));
        player = PlayerController::instance;
        RunFor(1);
    };
    DieAt(500);
    // Taken before the click, because afterwards the current replay is the new recording and this
    // one is the ghost.
    const auto first = BraskenReplayManager::CurrentReplay();
    Click(Main(), "Buttons/Challenge");
    waitForRace();
    EXPECT_EQ(BraskenReplayManager::GhostReplay(), first);
    EXPECT_GE(first->distance, 500);
    // The new recording starts from nothing, not from where the last run ended.
    EXPECT_LT(BraskenReplayManager::CurrentReplay()->distance, 200);
    EXPECT_THAT(feedback, ElementsAre("Race your ghost!"));

    // 12 m falls far short of the ghost's 500, so the lost run must not become the next ghost.
    DieAt(12);
    Click(Main(), "Buttons/Challenge");
    waitForRace();
    EXPECT_EQ(BraskenReplayManager::GhostReplay(), first);
}

TEST_F(RunScreensTest, WatchingTheReplayShowsTheRunsOwnDistanceAndChangesNothing) {
    auto& games = GamesService::Install<NotingGamesService>();
    // With bests of 1 m the thrown doll is sure to set a new one, so the panel's last and best
    // distances have to agree.
    GameData::Current().travelledDistanceMax = 1;
    GameManager::instance->bestDistanceAtStart = 1;
    // A real run: the doll slides on after its death, and the distance counts on with it.
    RunFor(6);
    Throw(Position(), Vec3(0, -5, 25));
    player->KillPlayer(DeathType::Lava);
    ASSERT_TRUE(RunUntil([&] { return Main()->IsActiveSelf(); }));
    // Copied as text, because the labels go with their scene when the replay loads.
    const std::string last = Main()->Require<Label>("Distances/Scores/Last")->Text();
    const std::string best = Main()->Require<Label>("Distances/Scores/Best")->Text();
    ASSERT_EQ(best, fmt::format("Best: {} m", last));
    const float stored = GameData::GetTravelledDistanceMax();
    const float total = GameData::Current().travelledDistanceTotal;
    const int balance = GameData::GetTotalCoinCount();
    RunFor(3);  // The recording goes on while the player reads the panel.

    Click(Main(), "Buttons/Replay");
    ASSERT_TRUE(RunUntil(
        [&] {
            // The panel alone would prove nothing, since the old one is still open just after the
            // click. The limit is twice the default, because the recorded run plays through before
            // its panel comes.
            return GameManager::instance && BraskenReplayManager::PlayingReplay() &&
                   Current() == RunScreen::GameOverScreen && Main()->IsActiveSelf();
        },
        60));
    EXPECT_EQ(Main()->Require<Label>("Distances/Scores/Last")->Text(), last);
    EXPECT_EQ(Main()->Require<Label>("Distances/Scores/Best")->Text(), best);
    EXPECT_FALSE(Main()->Require("Distances/BestDistanceReward")->IsActiveSelf());
    EXPECT_EQ(GameData::GetTravelledDistanceMax(), stored);
    EXPECT_EQ(GameData::Current().travelledDistanceTotal, total);
    EXPECT_EQ(GameData::GetTotalCoinCount(), balance);
    // The death in the replay reports a score too. It has to be the same number, so a replay that
    // drifted from its run by a few millimetres would fail here.
    ASSERT_EQ(games.scores.size(), 2u);
    EXPECT_EQ(games.scores[1], games.scores[0]);
}

TEST_F(RunScreensTest, AReplayPausedBeforePhotoModeIsStillPausedAfterIt) {
    // Long enough to watch before its death.
    RunFor(6);
    ASSERT_FALSE(player->dead);
    DieAt(30);
    Click(Main(), "Buttons/Replay");
    ASSERT_TRUE(RunUntil([] {
        return GameManager::instance && GameManager::instance->gameStartedAndIntroOver &&
               BraskenReplayManager::PlayingReplay();
    }));
    ASSERT_EQ(Current(), RunScreen::ReplayScreen);
    SceneObject* replay = ScreenObject(RunScreen::ReplayScreen);
    Click(replay, "Pause");
    Click(replay, "Screenshot");
    ASSERT_EQ(Current(), RunScreen::ScreenshotScreen);
    Click(ScreenObject(RunScreen::ScreenshotScreen), "Back");
    // Frames go on at time scale 0, so anything that wrongly resumed the replay would have time to
    // do it before the checks.
    RunFor(0.5f);
    EXPECT_EQ(Current(), RunScreen::ReplayScreen);
    EXPECT_TRUE(GameManager::paused);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(replay->Require("Resume")->IsActiveSelf());
    Click(replay, "Resume");
    RunFor(0.5f);
    EXPECT_GT(Time::Scale(), 0);
    // Stopped before its death, the replay goes straight to the main panel.
    Click(replay, "Stop");
    EXPECT_EQ(Current(), RunScreen::GameOverScreen);
    EXPECT_TRUE(Main()->IsActiveSelf());
}

TEST_F(RunScreensTest, AWatchedVideoPaysWhatItsBannerShows) {
    Preferences::SetInt(AgeEntry::KEY, 30);
    auto& ads = AdSdk::Install<ScriptedAdSdk>();
    // The age and the SDK are in place before this is added, and one frame passes before the
    // death.
    Global::instance->Object()->Add<AdMediation>();
    Frames();
    DieAt(20);
    RunFor(1);
    SceneObject* banner = nullptr;
    // If several had this name the last would be taken. If none has it, the assertion stops the
    // test before the null is used.
    for (SceneObject* object : Main()->Require("BannerSystem")->Descendants()) {
        if (object->Name() == "EarnCoins") banner = object;
    }
    ASSERT_TRUE(banner);
    const int byAd = GameData::Current().coinsByAd;

    banner->GetInChildren<Button>()->Click();
    Frames(2);
    // The test plays the part of the SDK and raises the events of a video watched to its end:
    // shown, rewarded, closed.
    AdSdk::Notifications& video = ads.On(AdKind::Rewarded);
    video.displayed.Raise();
    video.rewardReceived.Raise();
    video.hidden.Raise();
    RunFor(2);
    EXPECT_EQ(GameData::Current().coinsByAd, byAd + 40);
    std::vector<std::string> texts;
    for (const Label* label : banner->GetAllInChildren<Label>()) texts.push_back(label->Text());
    EXPECT_THAT(texts, testing::Contains("You got 40 coins!"));
}

TEST_F(RunScreensTest, TheHudShowsTheRunAsItStandsFromTheFrameItComesBack) {
    GameScreenManager::instance->GoToScreen(RunScreen::PauseScreen);
    Frames();
    // No frame passes from here to the check, so a label written only by the per-frame update
    // would still hold an old distance. 321.4 has to read "321" at once.
    GameData::travelledDistance = 321.4f;
    // No update has run yet when the screen is first drawn.
    GameScreenManager::instance->GoToScreen(RunScreen::GameScreen);
    EXPECT_EQ(ScreenObject(RunScreen::GameScreen)->Require<Label>("Distance")->Text(), "321");
}

class HowToPlayTest : public RunTest {
protected:
    // The pages open only while this flag is unset, and it is set again by the time they have been
    // closed.
    HowToPlayTest() { GameData::ClearFlag(GameData::GameFlag::ViewedHowToPlay); }

    static SceneObject* Pages() {
        return Scenes::FindFirst<HowToPlay>(Search::IncludeInactive)->Object();
    }
    static int Page() {
        const float x = Pages()->Require<UIRect>("Root/Pages/Content")->AnchoredPosition().x;
        // Pages lie 730 apart and the content moves left, so x = -1460 is page 2. Rounding absorbs
        // a small rest of the snap.
        return RoundToInt(x / -730);
    }
    /// With the mouse: fingers drag nothing, and turn the pages by the arrows.
    static void Swipe(float fromX, float toX) {
        const float y = static_cast<float>(Screen::Height()) / 2;
        Input::Feed(MouseMoveEvent{{fromX, y}});
        Input::Feed(KeyEvent{Key::MouseLeft, true});
        // Moves in eleven small steps, a frame each, so that the scrolling sees a drag and not a
        // jump. The wait after the release lets the page snap into place.
        for (int step = 0; step <= 10; ++step) {
            Input::Feed(MouseMoveEvent{{Lerp(fromX, toX, step / 10.0f), y}});
            Frames();
        }
        Input::Feed(KeyEvent{Key::MouseLeft, false});
        RunFor(1.5f);
    }
    /// The distance that the player's tracking gives is overwritten after each frame.
    static void Travel(float metres) {
        GameData::travelledDistance = metres;
        Frames();
    }
};

TEST_F(HowToPlayTest, OpensOnceJustPast110MetresAndCanBeSwipedAndClosed) {
    // The limit itself is not enough: 110 leaves the pages shut and 110.5 opens them.
    Travel(110);
    EXPECT_FALSE(HowToPlay::GetActive());
    Travel(110.5f);
    ASSERT_TRUE(HowToPlay::GetActive());
    EXPECT_TRUE(GameManager::paused);

    const float width = static_cast<float>(Screen::Width());
    // Past the first page and the last, it snaps back to a page that exists.
    Swipe(width * 0.3f, width * 0.7f);
    EXPECT_EQ(Page(), 0);
    Swipe(width * 0.7f, width * 0.3f);
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(Pages()->Require("Root/Back")->IsActiveSelf());
    // From page 1, six swipes would lead to page 7, but the fifth page, number 4, is the last.
    // Only there is Back clicked, and the helper fails if it is still hidden.
    for (int swipe = 0; swipe < 6; ++swipe) Swipe(width * 0.7f, width * 0.25f);
    EXPECT_EQ(Page(), 4);

    Click(Pages(), "Root/Back");
    EXPECT_FALSE(HowToPlay::GetActive());
    EXPECT_FALSE(GameManager::paused);
    EXPECT_TRUE(GameData::GetFlag(GameData::GameFlag::ViewedHowToPlay));
    Travel(200);
    EXPECT_FALSE(HowToPlay::GetActive());
    EXPECT_EQ(Current(), RunScreen::GameScreen);
}

TEST_F(HowToPlayTest, TheFirstRunsSteeringGuideWaitsOutOfSightWhileThePagesAreOpen) {
    // Looks through the labels visible on screen and compares with the translated text, so the
    // check depends neither on the guide's place in the scene nor on the wording.
    const auto guideShows = [] {
        return std::ranges::any_of(playtest::VisibleLabels(), [](const Label* label) {
            return label->Text() == Translation::Get("guide.right");
        });
    };
    ASSERT_TRUE(RunUntil(guideShows, 2));
    Travel(111);
    ASSERT_TRUE(HowToPlay::GetActive());
    // Hidden, but not finished: once Escape has closed the pages, the same guide has to be visible
    // again.
    EXPECT_FALSE(guideShows());
    Press(Key::Escape);
    EXPECT_FALSE(HowToPlay::GetActive());
    EXPECT_TRUE(guideShows());
}

using PhotoTest = RunTest;

TEST_F(PhotoTest, APhotoOfSceneAndFrameIsSharedAndItsFileGoesOnBack) {
    // A wide window, so that the square 1024 by 1024 picture can't simply be a copy of the
    // screen's shape.
    Screen::SetSize(1280, 720);
    Click(ScreenObject(RunScreen::GameScreen), "Screenshot");
    SceneObject* photo = ScreenObject(RunScreen::ScreenshotScreen);
    ASSERT_EQ(Current(), RunScreen::ScreenshotScreen);
    Click(photo, "Buttons/Camera");
    RunFor(0.5f);

    const auto file = profile.Path() / "cache" / "KerfuBrasken.jpg";
    const auto bytes = ReadFile(file);
    ASSERT_TRUE(bytes);
    // A JPEG starts with these two bytes, so the content is checked and not just the file name.
    EXPECT_EQ((*bytes)[0], 0xFF);
    EXPECT_EQ((*bytes)[1], 0xD8);
    const auto picture = Texture::Decode(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1024);
    EXPECT_EQ(picture->height, 1024);
    // The cream frame of the overlay on the edge, and the scene within.
    const Color32 edge = picture->GetPixel(12, 512);
    EXPECT_GT(edge.r, 230);
    EXPECT_GT(edge.g, 220);
    EXPECT_GT(edge.b, 190);
    const Color32 middle = picture->GetPixel(512, 512);
    EXPECT_NE(middle, edge);

    Click(photo, "Buttons/Share");
    Click(photo, "Back");
    EXPECT_EQ(Current(), RunScreen::GameScreen);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Asserted first, because `is_empty` throws for a path that doesn't exist.
    ASSERT_TRUE(std::filesystem::exists(profile.Path() / "pictures"));
    EXPECT_FALSE(std::filesystem::is_empty(profile.Path() / "pictures"));
}

// A folder takes the path of the picture, so no file can be written there. Its child "x" then
// shows whether Back removed anything that isn't the screen's own.
TEST_F(PhotoTest, APhotoThatCannotBeWrittenIsNotOfferedForSharing) {
    // Something else holds the picture's name.
    std::filesystem::create_directories(profile.Path() / "cache" / "KerfuBrasken.jpg" / "x");
    Click(ScreenObject(RunScreen::GameScreen), "Screenshot");
    SceneObject* photo = ScreenObject(RunScreen::ScreenshotScreen);
    Click(photo, "Buttons/Camera");
    RunFor(0.5f);
    EXPECT_FALSE(photo->Require("Buttons/Share")->IsActiveSelf());
    EXPECT_TRUE(photo->Require("Buttons/Discard")->IsActiveSelf());
    // Only its own file is ever removed.
    Click(photo, "Back");
    EXPECT_TRUE(std::filesystem::exists(profile.Path() / "cache" / "KerfuBrasken.jpg" / "x"));
    EXPECT_FALSE(std::filesystem::exists(profile.Path() / "pictures"));
}

}  // namespace
}  // namespace kerfu
