#include "app/game_setup.h"
#include "core/brasken_global.h"
#include "core/save/game_data.h"
#include "core/save/save_record.h"
#include "engine/application.h"
#include "engine/base/preferences.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/ad_mediation.h"
#include "online/ads/ads_debugger.h"
#include "online/ads/age_entry.h"
#include "online/ads/banner_ad.h"
#include "online/ads/interstitial_ad.h"
#include "online/ads/open_ad.h"
#include "platform/ads/scripted_ad_sdk.h"
#include "platform/http/http_client.h"
#include "platform/scripted_remote_settings.h"
#include "platform/settings.h"
#include "support/online_test.h"
#include "support/run_test.h"
#include "support/ui_test.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdsTest : public OnlineTest {
protected:
    // The age is stored before the component is added, so that it already holds when ads start up.
    void StartAds(int age = 30) {
        Preferences::SetInt(AgeEntry::KEY, age);
        BraskenGlobal::Create();
        Global::instance->Object()->Add<AdMediation>();
        Frames();
    }

    ScriptedAdSdk& StartScriptedAds(int age = 30) {
        auto& sdk = AdSdk::Install<ScriptedAdSdk>();
        StartAds(age);
        return sdk;
    }

    void ShowVideo() {
        AdMediation::ShowRewardedVideo(
            [this](auto name, int amount) { heard += fmt::format("{}:{} ", name, amount); },
            [this] { heard += "closed "; }, "Place", "Coins", 40);
    }

    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
    AnalyticsLines analytics;
    // Members are destroyed in reverse order, so the subscription goes before the string its
    // handler appends to.
    Subscription finishing = AdMediation::OnDidFinishVideo.Subscribe(
        [this](auto, bool paid, bool) { heard += paid ? "paid " : "unpaid "; });
};

TEST_F(AdsTest, AFifteenYearOldNeverReachesTheSdk) {
    const ScriptedAdSdk& sdk = StartScriptedAds(15);
    EXPECT_FALSE(AdMediation::IsRewardedVideoAvailable());
    ShowVideo();
    BannerAd::ShowBanner(0, AdSdk::BOTTOM_CENTER);
    // Ten seconds are longer than the limit of about 8 after which an undisplayed video is given
    // up, so nothing may come late either.
    RunFor(10);
    EXPECT_EQ(Heard(), "closed ");
    EXPECT_THAT(sdk.calls, IsEmpty());
}

TEST_F(AdsTest, TheStandInVideoSwallowsTouchesAndPaysASixteenYearOldOnceWithoutTheNetwork) {
    struct NoNetwork : HttpClient {
        std::unique_ptr<HttpTransfer> Start(HttpRequest request) override {
            throw std::logic_error("went online for " + request.uri);
        }
    };
    HttpClient::Install<NoNetwork>();
    StartAds(16);
    ASSERT_TRUE(AdMediation::IsRewardedVideoAvailable());
    // With game time standing still the video must still run to its end, so it cannot depend on
    // scaled time.
    Time::SetScale(0);
    ShowVideo();
    RunFor(2);
    UITest::Finger({100, 100});
    UITest::Finger({100, 100}, false);
    EXPECT_EQ(Heard(), "");
    RunFor(12);
    EXPECT_EQ(Heard(), "Coins:40 paid closed ");
    EXPECT_THAT(analytics.Take(),
                ElementsAre(R"(Ad zone="rewardVideo" result="applovinmaxRewardCoins40")",
                            R"(AdWatched type="reward" id="Place")"));
    EXPECT_TRUE(AdMediation::IsRewardedVideoAvailable());
    UITest::Finger({100, 100});
    EXPECT_THAT(Input::Touches(), testing::SizeIs(1));
}

TEST_F(AdsTest, AVideoEndsOnceHoweverItEnds) {
    AdSdk::Notifications& on = StartScriptedAds().On(AdKind::Rewarded);
    for (const auto& [lateBy, outcome] :
         {std::pair(0.9f, "closed Coins:40 paid "), {1.1f, "closed NoReward:0 unpaid "}}) {
        // The reward may arrive after the video was hidden. Closing is told at once, then about 1
        // second is allowed: 0.9 still pays, 1.1 does not, and the late reward adds nothing.
        ShowVideo();
        on.displayed.Raise();
        on.hidden.Raise();
        RunFor(lateBy);
        on.rewardReceived.Raise();
        RunFor(10);
        EXPECT_EQ(Heard(), outcome);
        EXPECT_EQ(analytics.Take().front().ends_with("applovinmaxNoReward\""), lateBy > 1);
    }

    // Never displayed: the video is given up between 7.9 and 8.1 seconds, and its event carries
    // another prefix than that of a displayed one.
    ShowVideo();
    RunFor(7.9f);
    EXPECT_EQ(Heard(), "");
    RunFor(0.2f);
    EXPECT_EQ(Heard(), "closed NoReward:0 unpaid ");
    EXPECT_THAT(analytics.Take(), ElementsAre(HasSubstr("supersonicNoReward")));

    // Displayed but never reported hidden: a touch that gets through to the game ends the video,
    // after a similar wait of about a second.
    ShowVideo();
    on.displayed.Raise();
    UITest::Finger({100, 100});
    EXPECT_EQ(Heard(), "");
    RunFor(1.1f);
    EXPECT_EQ(Heard(), "closed NoReward:0 unpaid ");
}

// The second video starts 6 seconds into the first. By 9 seconds the first one's wait after hiding
// (7) and its limit (8) have both passed, while the second, begun at 6, has until 14. So one
// closing is heard, the first video's, and the second still pays.
TEST_F(AdsTest, OneVideosTimersCannotEndTheNext) {
    AdSdk::Notifications& on = StartScriptedAds().On(AdKind::Rewarded);
    ShowVideo();
    on.displayed.Raise();
    RunFor(6);
    on.hidden.Raise();
    ShowVideo();
    RunFor(3);
    EXPECT_EQ(Heard(), "closed NoReward:0 unpaid ");
    on.displayed.Raise();
    on.rewardReceived.Raise();
    on.hidden.Raise();
    EXPECT_EQ(Heard(), "Coins:40 paid closed ");
}

TEST_F(AdsTest, ReloadsBackOffAndWaitLongestOffline) {
    ScriptedAdSdk& sdk = StartScriptedAds();
    server.Serve("/common/Test.json", {"{}"});
    Settings::Override(R"({"online": {"storageRoot": ")" + server.Address() + "\"}}");
    const auto secondsToReload = [&] {
        sdk.calls.clear();
        // Counted before the failure: its ping may reach the server before the next line runs.
        const size_t pings = server.Requests("/common/Test.json").size();
        sdk.On(AdKind::Rewarded).loadFailed.Raise(1);
        int settled = 0;
        // settled counts only once the ping has arrived, or at once when offline, so a further 100
        // polls pass before the clock is read.
        EXPECT_TRUE(Await([&] {
            return (device.reach == NetworkReach::None ||
                    server.Requests("/common/Test.json").size() > pings) &&
                   ++settled > 100;
        }));
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return !sdk.calls.empty(); }, 60));
        return Time::Now() - start;
    };
    // The wait doubles from 3 and is capped at 30, where 48 would be next. Offline it is 30 as
    // well, and the first failure after that starts again at 3.
    for (const float wait : {3, 6, 12, 24, 30}) EXPECT_NEAR(secondsToReload(), wait, 1.4f);
    EXPECT_TRUE(AdMediation::IsRewardedVideoAvailable());
    device.reach = NetworkReach::None;
    EXPECT_NEAR(secondsToReload(), 30, 1);
    device.reach = NetworkReach::Carrier;
    EXPECT_NEAR(secondsToReload(), 3, 1.4f);
}

TEST_F(AdsTest, PacingCountsForegroundTimeAndNeverMakesAnInterstitialDue) {
    auto& remote = RemoteSettings::Install<ScriptedRemoteSettings>(ScriptedRemoteSettings::Values{
        {"popup_increments", "3, 10,25"}, {"ads_maximum_games", "5"}});
    ScriptedAdSdk& sdk = StartScriptedAds();
    // An interstitial is ready, so that it stays unshown because of pacing and not for want of an
    // ad.
    sdk.ready.insert(AdKind::Interstitial);
    // The broken list is refused as a whole and the earlier one stays, while the valid number
    // beside it is taken.
    remote.values = {{"popup_increments", "1,x"}, {"ads_minimum_minutes_open_ad", "7"}};
    AdConfiguration::HandleRemoteUpdate();
    EXPECT_THAT(AdConfiguration::ratePopUpRounds, ElementsAre(3, 10, 25));
    EXPECT_EQ(AdConfiguration::minimumMinutesOpenAd, 7);

    SceneObject* overlay = Spawn(R"({"template": "Debug/AdsDebugger"})");
    EXPECT_FALSE(overlay->IsActive());
    AdsDebugger::Activate();
    Time::Skip(65s);
    // The hour in the background does not count: the 65 seconds before it are shown as m1::s5.
    AdConfiguration::OnApplicationPause(true);
    Time::Skip(1h);
    AdConfiguration::OnApplicationPause(false);
    overlay->Find<Button>("ButtonPanel/Interstitial")->Click();
    Frames();
    EXPECT_EQ(overlay->Find<Label>("Text")->Text(),
              "\n\n\nruns = 5(2)\ngamesSinceAd = 1\ntime = 60(60)\ntimeSinceAd = m1::s5\nshowAdNow "
              "= False");
    EXPECT_THAT(sdk.calls, testing::Not(testing::Contains("Show Interstitial")));
}

TEST_F(AdsTest, AFailedLoadDoesNotCloseTheNextInterstitial) {
    ScriptedAdSdk& sdk = StartScriptedAds();
    sdk.On(AdKind::Interstitial).loadFailed.Raise(204);
    EXPECT_FALSE(InterstitialAd::ShowAd());
    EXPECT_THAT(analytics.Take(), ElementsAre(HasSubstr("LoadFailure (204) Offline")));
    EXPECT_EQ(AdsDebugger::lastInterResult, "ShowAd() skipped because Ad Not loaded");

    sdk.ready.insert(AdKind::Interstitial);
    // Marks an interstitial as due. The routine has to wait for the hidden notification, and the
    // failure raised earlier must not pass for it.
    AdConfiguration::bAdNext = true;
    const RoutineHandle showing = Global::Run(AdConfiguration::TryShowInterstitial());
    RunFor(5);
    EXPECT_TRUE(showing.IsRunning());
    sdk.On(AdKind::Interstitial).hidden.Raise();
    Frames(2);
    EXPECT_FALSE(showing.IsRunning());
}

TEST_F(AdsTest, ABannerLiftsTheScreensWhileItIsLoadedWantedAndAllowed) {
    Settings::Override(R"({"ads": {"bannerUnit": "b", "appOpenUnit": "o"}})");
    ScriptedAdSdk& sdk = StartScriptedAds();
    EXPECT_THAT(sdk.calls, testing::IsSupersetOf({"Load Banner", "Load AppOpen"}));
    SceneObject* canvas = Spawn(R"({"template": "UI/Canvas", "children": [
        {"name": "HudManager"}, {"name": "Banner", "BannerAdObject": {}}]})");
    const auto lift = [&] { return canvas->Find<UIRect>("HudManager")->OffsetMin().y; };
    BannerAd::ShowBanner(0, AdSdk::BOTTOM_CENTER);
    EXPECT_EQ(BannerAd::GetPosition(), -1);
    sdk.On(AdKind::Banner).loaded.Raise();
    EXPECT_EQ(BannerAd::GetPosition(), AdSdk::BOTTOM_CENTER);
    EXPECT_EQ(lift(), 90);

    // The new value takes effect through HandleRemoteUpdate(), which has to undo the lift of a
    // banner already on show.
    RemoteSettings::Install<ScriptedRemoteSettings>(
        ScriptedRemoteSettings::Values{{"ads_banners", "false"}});
    AdConfiguration::HandleRemoteUpdate();
    EXPECT_EQ(lift(), 0);
    EXPECT_FALSE(canvas->Find("Banner")->IsActive());
}

class GameOverVideoTest : public RunTest {
protected:
    GameOverVideoTest() {
        Preferences::SetInt(AgeEntry::KEY, 16);
        Global::instance->Object()->Add<AdMediation>();
        player->KillPlayer(DeathType::Lava);
    }

    AnalyticsLines analytics;
};

TEST_F(GameOverVideoTest, PaysFortyCoinsOnceWithItsEvents) {
    SceneObject* offer = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        offer = Scenes::Find("EarnCoins");
        return offer && offer->IsActive() && offer->Get<Button>()->IsInteractable();
    }));
    RunFor(3);
    // Drops the events of the run and the death, which would otherwise head the list compared
    // below.
    analytics.Take();
    UITest::Click(offer);
    RunFor(2);
    // The doll's body may still roll into coins, so only what the video paid is compared.
    const int& paid = GameData::Current().coinsByAd;
    // paid refers to the live counter, so the same name reads 0 after 2 seconds, 40 after 12 and
    // still 40 after 22.
    EXPECT_EQ(paid, 0);
    RunFor(10);
    EXPECT_EQ(paid, 40);
    RunFor(10);
    EXPECT_EQ(paid, 40);
    std::vector<std::string> events = analytics.Take();
    std::erase_if(events,
                  [](const std::string& line) { return line.starts_with("ActivatePickup"); });
    EXPECT_THAT(events, ElementsAre(R"(RewardAdImpression Reason="GAME_OVER_COINS" Detail="")",
                                    R"(GameOverBanner banner="CoinReward" result="Accepted")",
                                    R"(CoinEarnReward Location="GameOverScreen")",
                                    R"(Ad zone="rewardVideo" result="applovinmaxRewardCoins40")",
                                    R"(AdWatched type="reward" id="DefaultRewardedVideo")"));
}

class AgeGateTest : public GameTest {
protected:
    AgeGateTest() {
        LaunchGame();
        RunFor(1);
    }

    // The game moves on to scene 1 even for a child; the videos are what depends on the age, from
    // 16 up.
    static void ExpectPassedAs(int age) {
        EXPECT_TRUE(RunUntil([] { return Scenes::CurrentIndex() == 1; }));
        EXPECT_EQ(AgeEntry::GetPlayerAge(), age);
        EXPECT_EQ(AdMediation::IsRewardedVideoAvailable(), age >= 16);
    }
};

TEST_F(AgeGateTest, IsPassedByTheMouseAndNeverShownAgain) {
    EXPECT_FALSE(Scenes::Find("Dialog/Options/0"));
    UITest::Click(Scenes::Find("Content/Slider"));
    UITest::Click(Scenes::Find("Content/Older"));
    UITest::Click(Scenes::Find("Dialog/Options/0"));
    ExpectPassedAs(31);
    // The stored age is enough for a second gate, spawned here, to refuse to show.
    Spawn(R"({"template": "Online/AgeEntry"})");
    EXPECT_FALSE(AgeEntry::TryToShow());
}

TEST_F(AgeGateTest, IsPassedByKeysButNotByBackingOut) {
    Press(Key::Escape);
    // Return after Escape must not pass for a confirmation: the gate is still up 5 seconds later.
    Press(Key::Return);
    RunFor(5);
    ASSERT_TRUE(AgeEntry::CurrentlyShowing());
    for (const Key key : {Key::LeftArrow, Key::RightArrow, Key::RightArrow, Key::Return})
        Press(key);
    ExpectPassedAs(2);
}

TEST_F(AgeGateTest, IsPassedByAPad) {
    Input::SetJoystickNames({"Pad"});
    const auto age = [] { return std::stoi(Scenes::Find("Content/Text")->Get<Label>()->Text()); };
    // Held, the stick speeds up and passes the age; each flick back is one year.
    Input::Feed(PadAxisEvent{PadAxis::LeftX, 1});
    ASSERT_TRUE(RunUntil([&] { return age() >= 18; }, 6));
    Input::Feed(PadAxisEvent{PadAxis::LeftX, 0});
    // The held stick can overshoot, so up to 5 flicks bring the age back to 18. The stick returns
    // to 0 between them, which makes each flick a step of its own.
    for (int flicks = 0; age() > 18 && flicks < 5; ++flicks) {
        for (const float lean : {-1.0f, 0.0f}) {
            Input::Feed(PadAxisEvent{PadAxis::LeftX, lean});
            Frames(2);
        }
    }
    Press(Key::JoystickButton0);
    ExpectPassedAs(18);
}

}  // namespace
}  // namespace kerfu
