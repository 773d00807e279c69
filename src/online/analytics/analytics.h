#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <variant>

#include "core/data/costume_location.h"
#include "engine/base/date_time.h"
#include "gameplay/pickups/pickup_type.h"

namespace kerfu {

/// What the player does, one method to an event. Every event goes to four back ends, and only this
/// class knows the names of events and their parameters.
class Analytics {
public:
    using Text = const std::string&;

    /// One parameter of an event.
    struct KVP {
        /// In the order of the alternatives of `obj`.
        enum class Type { STRING, INTEGER, FLOAT, BOOLEAN };

        Type GetType() const { return static_cast<Type>(obj.index()); }

        // These convert. A text that is no number or truth value reads as 0.
        std::string GetString() const;
        int GetInt() const;
        float GetFloat() const;
        bool GetBool() const;

        std::string key;
        std::variant<std::string, int, float, bool> obj;
    };

    static void LogEvent(Text name, std::initializer_list<KVP> pairs = {});
    static void Flush();
    /// Files a non-fatal report with the crash reporter, whatever `isFatal` says.
    static void LogException(const std::exception& exception, bool isFatal);

    /// Reports how long the last screen was open. A change within 0.25 s is not recorded.
    static void OpenScreen(Text screenName);
    static void OpenHomeTab(Text screenName) { OpenScreen("hometab-" + screenName); }

    // Sessions and runs
    static void LogStartup(DateTime saveFileCreationDate, int coinsInBank);
    static void SessionStart(bool isFirstSession);
    static void SessionEnd(float duration, int rewardClicks, int bankedCoins, int runs,
                           float runTimeRatio);
    static void RunStart(Text gliderId);
    static void RunEnd(Text sectionId, Text reason, Text reasonDetail, float distance,
                       float duration, int coinsCollected, int gliderUses);
    static void ActivatePickup(PickupType pickupType);
    static void UseGlider(Text gliderId);

    // The run's screens
    static void GameSplash();
    static void StartRun();
    static void SkipIntro();
    static void TutorialStart();
    static void TutorialComplete();
    static void GameOver(float travelled, bool bGhostRun);
    static void GameQuit(bool bGhostRun);
    static void GameReplay();
    static void RaceGhost();
    static void WatchReplay();
    static void ScreenshotRace();
    static void ScreenshotTakePhoto();
    static void ScreenshotSharePhoto();
    static void ScreenshotBack();

    // The cave
    static void CostumeRandomised();
    static void CostumePartSelected(int index, CostumeLocation location);
    static void CostumeAwarded(int costumeIndex, CostumeLocation location, bool wasAvailable,
                               bool didEquip);
    static void GliderAwarded(int gliderIndex, bool wasAvailable, bool didEquip);
    static void GliderViewed(Text gliderId);
    static void GliderEquipped(Text gliderId);
    static void GliderPurchaseAttempt(Text gliderId);
    static void GliderPurchaseResult(Text gliderId, bool success);
    static void PurchaseGlider(Text gliderId);
    static void SkillUpgraded(int index);
    static void WheelSpin(bool accepted, Text prizetype);
    static void WheelSpinButton(Text location);

    // Eggs. The tier is -1 when there is no egg.
    static void OpenDailyGift();
    static void RushEggPrompt(int tier);
    static void RushEggResponse(int tier, bool success);
    static void EggHatchBegin(int tier);
    static void EggHatchCollect(int tier);

    // Ads and offers
    static void RewardAdOffer(Text reason, Text detail = "");
    static void RewardAdImpression(Text reason, Text detail = "");
    static void CoinEarnReward(Text location);
    static void AdvertisingEvent(Text zone, Text result);
    static void RewardAdSuccess(Text id);
    static void InterstitialAdSuccess();
    static void OpenAdAdSuccess();
    static void MarlokScreenBanner(Text bannerName, bool accepted);
    static void GameOverBannerDisplayed(Text bannerName);
    static void GameOverBanner(Text bannerName, bool accepted);
    static void NotificationOffer(Text bannerName, bool accepted);
    static void PopupOfferDismissed(Text offer, Text label, bool accepted, int timeInSeconds,
                                    int templateIndex);
};

}  // namespace kerfu
