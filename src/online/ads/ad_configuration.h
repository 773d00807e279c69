#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/routine.h"

namespace kerfu {

/// The pacing of interstitials, and the other remote switches of the ads. It counts runs and time,
/// but this game never lets an interstitial become due.
class AdConfiguration {
public:
    /// Any callback may be empty. Reads the remote settings now and whenever they change.
    static void Setup(std::function<void()> muteGame, std::function<void()> unmuteGame,
                      std::function<bool()> interstitialsAreOff,
                      std::function<bool()> shouldProcessAd);
    static void HandleRemoteUpdate();
    static void Refresh() {}
    static void SetFirstTimePlayerAds() { firstTimePlayerAds = true; }
    /// Keeps time in the background out of `timeSinceAd`.
    static void OnApplicationPause(bool paused);

    static void ProcessInterstitial(bool bCompletedRun, bool forceNextAd);
    /// Shows an interstitial if one is due, with the game muted, and ends when it has closed.
    static Routine TryShowInterstitial();
    /// Spares the player the next interstitial; for after a video that paid.
    static void DelayInterstitialAd() { delayInterstitial = true; }

    static bool IsEligibleForAds() { return !isAgeRestricted; }
    static DateTime GetLastAdTime();
    static std::string GetAdsDebugText();

    // Remote settings
    static inline bool banners = true;
    static inline bool interstitials = true;
    static inline int minimumGames = 0;
    static inline int maximumGames = 0;
    static inline int maximumGamesFirstTime = 0;
    static inline int minimumSeconds = 0;
    static inline int maximumSeconds = 0;
    static inline int maximumSecondsFirstTime = 0;
    static inline float adRewardPercentage = 0;
    static inline float adInitialPercentage = 0;
    /// The counts of runs at which the rating prompt may appear.
    static inline std::vector<int> ratePopUpRounds;
    static inline bool russianAdNetworkAllowed = true;
    static inline int minimumMinutesOpenAd = 30;

    static inline bool isAgeRestricted = false;
    static inline bool delayInterstitial = false;
    static inline bool firstAd = true;
    static inline bool firstTimePlayerAds = false;
    static inline bool bAdNext = false;
    static inline int gamesSinceAd = 0;
    static inline TimeSpan timeSinceAd{};

private:
    static void CountTimeSinceAd();
};

}  // namespace kerfu
