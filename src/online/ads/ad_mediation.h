#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace kerfu {

/// The ad service: starts the ad SDK behind the age gate, and runs rewarded videos.
class AdMediation : public Component {
public:
    /// With the reward's name and amount, or with "NoReward" and 0.
    using RewardCallback = std::function<void(const std::string& rewardName, int amount)>;

    /// Starts the SDK unless the player is too young; once in a process.
    static void Init();
    static void LoadAllAds();
    static void ShowMediationDebugger();

    static bool IsRewardedVideoAvailable();
    static int GetRewardAmount(std::string_view /*placementName*/, int expectedReward) {
        return expectedReward;
    }
    /// Each callback runs at most once, in either order, and may outlive its screen: guard it. For
    /// a player who is too young only `onClosed` runs, at once. The caller mutes the game.
    static void ShowRewardedVideo(RewardCallback onReward, std::function<void()> onClosed,
                                  std::string placementName, std::string rewardName,
                                  int rewardAmount);

    /// A touch that reaches the game while an ad should be covering it means that the ad is gone
    /// without a word. The first one, after a second, runs `action`.
    static void StartEmergencyAdOver(std::function<void()> action);
    static void EndEmergencyAdOver();

    static inline Handle<AdMediation> instance;
    /// Also set for a player who is too young.
    static inline bool bNetworkStarted = false;
    static inline std::string sdkKey;
    static inline std::string secondaryNetworkKey;
    static inline std::string rewardedAdUnitId;

    static inline Event<> onMediationStarted;
    /// With the placement.
    static inline Event<const std::string&> OnTryShowVideo;
    static inline Event<const std::string&> OnDidStartVideo;
    /// Once for each video, with the placement, whether it paid, and whether it was clicked.
    static inline Event<const std::string&, bool, bool> OnDidFinishVideo;

private:
    void OnStart() override;
    void OnUpdate() override;

    static void RewardedCallbacksSetup();
    static void LoadRewardedAd();

    std::function<void()> onEmergency;
    DateTime timeShouldCheckInput;
};

}  // namespace kerfu
