/*
 * Holds the open session and run in static state and passes their totals to Analytics when they
 * end. A run enters the session's totals only in RunEnd, so an open run must end before SessionEnd
 * to be counted.
 */
#include "online/analytics/brasken_analytics_tracker.h"

#include <utility>

#include "core/save/game_data.h"
#include "engine/base/time.h"
#include "online/analytics/analytics.h"

namespace kerfu {

std::optional<BraskenAnalyticsTracker::SessionContext> BraskenAnalyticsTracker::session;
BraskenAnalyticsTracker::RunContext BraskenAnalyticsTracker::run;

void BraskenAnalyticsTracker::SessionStart() {
    if (session) return;
    // The flag is touched only for a new save, so at most one session per launch is reported as
    // the first.
    Analytics::SessionStart(GameData::newSaveGame && !std::exchange(hasSentFirstSession, true));
    session = SessionContext{.startTime = Time::Now()};
}

void BraskenAnalyticsTracker::SessionEnd(int bankedCoins) {
    if (!session) return;
    const float duration = Time::Now() - session->startTime;
    // Share of the session spent in runs: 60 s of 200 s gives 0.3. A session without length gives
    // 0 instead of dividing by it.
    Analytics::SessionEnd(duration, session->rewardAdClicks, bankedCoins, session->runs,
                          duration > 0 ? session->totalRunDuration / duration : 0);
    session.reset();
}

void BraskenAnalyticsTracker::RewardAdImpression() {
    if (session) ++session->rewardAdImpressions;
}

void BraskenAnalyticsTracker::RunStart(const std::string& gliderId) {
    run = {.startTime = Time::Now()};
    runActive = true;
    Analytics::RunStart(gliderId);
}

void BraskenAnalyticsTracker::RunEnd(const std::string& sectionId, float distance,
                                     const std::string& reason, const std::string& reasonDetail) {
    // Closes the run as it checks it, so a second call reports nothing.
    if (!std::exchange(runActive, false)) return;
    const float duration = Time::Now() - run.startTime;
    if (session) {
        session->totalRunDuration += duration;
        ++session->runs;
    }
    Analytics::RunEnd(sectionId, reason, reasonDetail, distance, duration, run.coinsCollected,
                      run.gliderActivations);
}

}  // namespace kerfu
