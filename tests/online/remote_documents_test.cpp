/*
 * Checks the documents the game fetches online: a signed master configuration and the version
 * file, promotion, translation patch and picture list it leads to. A document is put on the test
 * server, a master with a value like "@/promo" is published to point at it, and then its reader is
 * started, through BraskenGlobal or directly. Answers come in later frames, so results are
 * awaited. Forged or unusable input must not displace what the game already has.
 */
#include <nlohmann/json.hpp>

#include "core/brasken_global.h"
#include "core/game_manager.h"
#include "core/startup/bridge_scene.h"
#include "engine/base/files.h"
#include "engine/base/storage.h"
#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/render/texture.h"
#include "online/cache/download_cache.h"
#include "online/config/cloud_config.h"
#include "online/config/marlok_key.h"
#include "online/promotion/loading_background.h"
#include "online/promotion/xpromo.h"
#include "support/online_test.h"
#include "ui/messages/marlok_messages.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using enum CloudConfig::VersionCheckResult;

const std::string MASTER = "/kerfu-brasken/master.json";
// The brace that ends body_msg opens a placeholder that is not closed. It has to come out as it
// stands, while {0} becomes the game name and {1} the date.
const std::string PROMO =
    R"({"url": "https://example.org/game", "game_name": "Other", "analytics_tag": "other",
    "icon_url": "res:Images/Icons/Coin", "available_date": "2027-03-11", "body_msg": "{0}: {1} {"})";

class RemoteDocumentsTest : public OnlineTest {
protected:
    /// The share text of the current configuration.
    static std::string Current() {
        // Stays empty until the callback has run, which tells an answer without a configuration
        // ("none") from no answer yet.
        std::optional<std::string> text;
        CloudConfig::GetCurrent(
            [&](const CloudConfig* config) { text = config ? config->imageShareText : "none"; });
        EXPECT_TRUE(Await([&] { return text.has_value(); }));
        return text.value_or("");
    }

    static PopupRecord Tap(const NotificationRecord& note) {
        PopupRecord shown;
        // The handler writes to a local, so the subscription is a local too and ends with this
        // call.
        const auto listening =
            MarlokMessages::showPopup.Subscribe([&](auto& popup) { shown = popup; });
        note.onTap();
        return shown;
    }
};

TEST_F(RemoteDocumentsTest, OnlyAnUnchangedSignedTextVerifies) {
    const std::string payload = "{\"é\": 1}\n";
    const std::string document = Signed(payload);
    const std::string line = document.substr(0, document.find('\n'));
    // A "\r\n" after the signature is accepted, and so are signature lines in front that do not
    // verify: the genuine one after them still counts.
    for (const std::string& good :
         {document, line + "\r\n" + payload, "//sig-1:x\n//sig-0:AAAA\n" + document}) {
        EXPECT_EQ(MarlokKey::GetVerifiedString(good), payload);
    }
    // In turn: no signature, no payload, a changed payload, another signature line after the
    // genuine one, and the genuine signature filed under another number.
    for (const std::string& bad :
         {payload, line, line + "\n{\"é\": 2}\n", line + "\n//sig-0:!\n" + payload,
          "//sig-1" + document.substr(7)}) {
        EXPECT_FALSE(MarlokKey::GetVerifiedString(bad)) << bad;
    }
    // A mutation may leave the document verifiable, so a refusal passes as well. What is ruled out
    // is any other text coming back as verified.
    for (int round = 0; round < 500; ++round) {
        ASSERT_EQ(MarlokKey::GetVerifiedString(Mutated(document)).value_or(payload), payload);
    }
}

TEST_F(RemoteDocumentsTest, AForgedMasterDisplacesNeitherTheCurrentNorTheStoredOne) {
    EXPECT_EQ(Current(), "none");
    PublishMaster(R"({"imageShareText": "first"})");
    EXPECT_EQ(Current(), "first");
    EXPECT_EQ(Current(), "first");
    EXPECT_EQ(server.Requests(MASTER).size(), 1u);
    EXPECT_THAT(*ReadTextFile(Storage::dataFolder / "config/master.data"),
                testing::Not(testing::HasSubstr("first")));

    // Eleven minutes outlast the 600 seconds that the first forged answer may be kept, so the
    // second round does not live off it.
    for (const char* control : {"max-age=600", "no-store"}) {
        Time::Skip(11min);
        server.Serve(MASTER, {R"({"imageShareText": "forged"})", {{"Cache-Control", control}}});
        EXPECT_EQ(Current(), "first");
        // A second cache over the same folder sees what is stored on disk, not what CloudConfig
        // holds in memory.
        DownloadCache afterRestart("config", false, -1, true);
        std::string stored;
        afterRestart.FetchCachedText("master", [&](auto text) { stored = text.value_or(""); });
        Frames(2);
        EXPECT_EQ(CloudConfig(stored).imageShareText, "first");
    }
    PublishMaster(R"({"imageShareText": "second"})");
    EXPECT_EQ(Current(), "second");
}

TEST_F(RemoteDocumentsTest, TheVersionFileIsJudged) {
    // The running build matches "1.0.0" and "Linux 1.0.0", but not an entry for Android. In an
    // object "current" wins over "blacklisted", and that over "whitelisted". A version that is
    // merely whitelisted still gets UpdateRequired, while a whitelist without entries gives
    // Blacklisted. A blacklist that is a string instead of a list blocks nothing.
    const std::pair<const char*, CloudConfig::VersionCheckResult> cases[] = {
        {"", Valid},
        {"false", Valid},
        {"true\n", UpdateRequired},
        {R"(["0.9", "Linux 1.0.0"])", Valid},
        {R"(["Android 1.0.0", 1])", UpdateRequired},
        {"{}", UpdateRequired},
        {R"({"current": ["1.0.0"], "blacklisted": ["1.0.0"]})", Valid},
        {R"({"whitelisted": ["1.0.0"], "blacklisted": ["1.0.0"]})", Blacklisted},
        {R"({"whitelisted": ["1.0.0"]})", UpdateRequired},
        {R"({"whitelisted": []})", Blacklisted},
        {R"({"blacklisted": "1.0.0"})", Valid},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(CloudConfig::JudgeVersion(text), result) << text;
}

TEST_F(RemoteDocumentsTest, ABlacklistedVersionLocksTheGame) {
    server.Serve("/versions", {R"({"blacklisted": ["1.0.0"]})"});
    // On its own "true" would ask for an update. The document behind updateRequired2 decides
    // instead and locks the game without a notice.
    PublishMaster(R"({"updateRequired": "true", "updateRequired2": "@/versions"})");
    BraskenGlobal::Create();
    EXPECT_TRUE(Await([] { return GameManager::gameVersionLocked; }));
    EXPECT_FALSE(MarlokMessages::GetNotification("UPDATE_REQUIRED"));
}

TEST_F(RemoteDocumentsTest, TheUpdateNoticeThePromotionAndAPatchArrive) {
    server.Serve("/promo", {R"({"ANDROID": )" + PROMO + "}"});
    server.Serve("/patches", {R"({"Tables": [")" + server.Address("/table") + "\"]}"});
    server.Serve("/table/en.json", {R"({"popup.okay": "Fine"})"});
    PublishMaster(
        R"({"updateRequired": "true", "xpromoconfig": "@/promo", "translationPatchConfig": "@/patches"})");
    AnalyticsLines analytics;
    BraskenGlobal::Create();
    ASSERT_TRUE(Await([] {
        return MarlokMessages::GetNotifications(true).size() == 2 &&
               Translation::Get("popup.okay") == "Fine";
    }));
    EXPECT_EQ(MarlokMessages::GetNotifications(true)[0]->title, "Update available");
    EXPECT_FALSE(GameManager::gameVersionLocked);

    const auto note = MarlokMessages::GetNotification("PLAY_XPROMO");
    EXPECT_EQ(Tap(*note).body, "Other: 11 March 2027 {");
    EXPECT_EQ(Tap(*note).buttons.size(), 1u);
    // Before the skip the popup names the release date and has one button. A day later the date
    // has been reached, and index 1 can be chosen.
    Time::Skip(24h);
    BraskenGlobal::RefreshXPromo();
    EXPECT_EQ(Tap(*note).body, "Other: Now {");
    Tap(*note).Conclude(1);
    EXPECT_THAT(device.openedAddresses, testing::ElementsAre("https://example.org/game"));
    EXPECT_EQ(analytics.Take().back(), R"(NotificationOffer offer="other" result="Accepted")");
}

TEST_F(RemoteDocumentsTest, AnUnusablePromotionIsIgnored) {
    // Each entry is merged into a usable promotion, so one thing is wrong at a time. In a merge
    // patch null removes the key, so the third case has no icon_url at all.
    for (const char* change :
         {R"({"version": 2})", R"({"game_name": 7})", R"({"icon_url": null})",
          R"({"available_date": "2027-02-30"})", R"({"url": "file:///bin/sh"})",
          R"({"url": "mailto:a@example.org"})"}) {
        Json record = *ParseJson(PROMO);
        record.merge_patch(*ParseJson(change));
        XPromo::Instance().Set(record);
        EXPECT_FALSE(XPromo::Instance().loaded) << change;
    }
    // Text that no longer parses is passed on as a null Json; Set and FillNotification have to get
    // through that too.
    for (int round = 0; round < 1000; ++round) {
        XPromo::Instance().Set(ParseJson(Mutated(PROMO)).value_or(Json()));
        NotificationRecord note;
        XPromo::Instance().FillNotification(note);
    }
    Frames(2);
    EXPECT_TRUE(XPromo::Instance().loaded);
}

TEST_F(RemoteDocumentsTest, LoadingScreensShowEveryListedPictureInTurn) {
    // The empty object is skipped and leaves three pictures, whereas an entry that is no object,
    // like the 7 further down, disables the whole list.
    server.Serve("/list",
                 {R"([{"uri": "res:Images/Icons/Coin"}, {}, {"uri": "res:Images/Icons/Star"},
                               {"uri": "res:Images/Icons/Doll"}])"});
    PublishMaster(R"({"loadingScreenConfig": "@/list"})");
    SceneObject* screen = Spawn(R"({"Image": {}, "LoadingBackground": {}})");
    const auto shown = [&] { return screen->Get<Image>()->GetSprite()->texture->name; };
    EXPECT_EQ(shown(), "DefaultLoadingScreen");
    ASSERT_TRUE(
        Await([] { return LoadingBackground::CurrentState() == LoadingBackground::State::Ready; }));
    std::vector<std::string> names;
    // Switching the screen off and on moves it to the next picture. Three rounds for three
    // pictures mean that none may repeat; their order is left open.
    for (int i = 0; i < 3; ++i) {
        Frames(2);
        screen->SetActive(false);
        screen->SetActive(true);
        names.push_back(shown());
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("Coin", "Star", "Doll"));
}

TEST_F(RemoteDocumentsTest, TheFirstChangeOfSceneShowsThePackagedPictureAndTheNextOneAListedOne) {
    server.Serve("/list", {R"([{"uri": "res:Images/Icons/Star"}])"});
    PublishMaster(R"({"loadingScreenConfig": "@/list"})");
    BraskenGlobal::Create();
    // Reads the picture while the bridge scene is current, before the main scene replaces it.
    const auto changeScene = [] {
        BridgeScene::LoadNext(GameManager::MAIN_SCENE);
        EXPECT_TRUE(RunUntil([] { return Scenes::CurrentIndex() == BridgeScene::SCENE_INDEX; }));
        SceneObject* picture = Scenes::Find("Loading/Picture");
        return picture ? picture->Require<Image>()->GetSprite()->texture->name : "";
    };
    EXPECT_EQ(changeScene(), "DefaultLoadingScreen");
    ASSERT_TRUE(
        Await([] { return LoadingBackground::CurrentState() == LoadingBackground::State::Ready; }));
    RunFor(1);
    EXPECT_EQ(changeScene(), "Star");
}

TEST_F(RemoteDocumentsTest, AMalformedPictureListDisablesRemotePictures) {
    server.Serve("/list", {R"([{"uri": "res:Images/Icons/Coin"}, 7])"});
    PublishMaster(R"({"loadingScreenConfig": "@/list"})");
    LoadingBackground::Setup();
    EXPECT_TRUE(Await(
        [] { return LoadingBackground::CurrentState() == LoadingBackground::State::Disabled; }));
}

}  // namespace
}  // namespace kerfu
