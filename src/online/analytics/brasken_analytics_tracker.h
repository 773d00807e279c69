#pragma once

#include <optional>
#include <string>

namespace kerfu {

/// Keeps one analytics session and one run open, counts what happens in them, and reports their
/// starts and ends. Durations are in game time.
class BraskenAnalyticsTracker {
public:
    /// Nothing while a session is open.
    static void SessionStart();
    static void SessionEnd(int bankedCoins);
    static void RewardAdImpression();

    /// Replaces a run that is still open.
    static void RunStart(const std::string& gliderId);
    static void RunEnd(const std::string& sectionId, float distance, const std::string& reason,
                       const std::string& reasonDetail);
    static void ActivateGlider() { ++run.gliderActivations; }
    static void CollectCoin(int amount) { run.coinsCollected += amount; }

    static inline bool runActive = false;

private:
    struct SessionContext {
        int rewardAdClicks = 0;
        int rewardAdImpressions = 0;
        float startTime = 0;
        int runs = 0;
        float totalRunDuration = 0;
    };

    struct RunContext {
        int gliderActivations = 0;
        int coinsCollected = 0;
        float startTime = 0;
    };

    static inline bool hasSentFirstSession = false;
    static std::optional<SessionContext> session;
    static RunContext run;
};

}  // namespace kerfu
