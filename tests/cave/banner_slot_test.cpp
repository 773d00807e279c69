/*
 * Checks that the cave's HUD rises for a bottom banner and sinks back once it is removed. A
 * scripted SDK takes the ad network's place, so the test itself decides when the banner has
 * loaded.
 */
#include "engine/base/preferences.h"
#include "engine/canvas/ui_rect.h"
#include "online/ads/age_entry.h"
#include "online/ads/banner_ad.h"
#include "platform/ads/scripted_ad_sdk.h"
#include "platform/settings.h"
#include "playtest/on_screen.h"
#include "support/cave_test.h"

namespace kerfu {
namespace {

TEST_F(CaveTest, TheCavesScreensStandAboveABannerWhileItShows) {
    Settings::Override(R"({"ads": {"bannerUnit": "b"}})");
    Preferences::SetInt(AgeEntry::KEY, 30);
    ScriptedAdSdk& sdk = AdSdk::Install<ScriptedAdSdk>();
    Enter();
    SceneObject* slot = Scenes::Find("Canvas/HudManager")->Parent()->Find("BannerSlot");
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->IsActiveSelf());
    const auto playHeight = [] {
        return playtest::ScreenCenter(*playtest::FindClickable("Action/Button")).y;
    };
    // The button's height without a banner, the baseline for both comparisons below.
    const float low = playHeight();

    BannerAd::ShowBanner(0, AdSdk::BOTTOM_CENTER);
    // Nothing loads by itself here: the load is raised by hand, and two frames pass before the
    // layout is read.
    sdk.On(AdKind::Banner).loaded.Raise();
    Frames(2);
    EXPECT_TRUE(slot->IsActiveSelf());
    EXPECT_EQ(Scenes::Find("Canvas/HudManager")->Require<UIRect>()->OffsetMin().y, 90);
    EXPECT_GT(playHeight(), low + 40);

    BannerAd::RemoveBanner();
    Frames(2);
    EXPECT_FALSE(slot->IsActiveSelf());
    EXPECT_FLOAT_EQ(playHeight(), low);
}

}  // namespace
}  // namespace kerfu
