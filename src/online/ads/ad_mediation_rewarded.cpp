/*
 * Each request for a rewarded video becomes a shared Show, and the SDK's notifications are routed
 * to the latest one through `current`. A request ends in two independent steps, Close and
 * Conclude, each guarded by a flag, because the closing and the reward may be reported in either
 * order. The timeout, the emergency touch or the SDK may settle a step first, and later reports
 * leave it alone. Loading runs beside this and starts again after a video is hidden or fails.
 */
#include <fmt/core.h>

#include "core/global.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/ad_mediation.h"
#include "online/ads/reload_backoff.h"
#include "online/analytics/analytics.h"
#include "platform/ads/ad_sdk.h"

namespace kerfu {
namespace {

constexpr float START_TIMEOUT_SECONDS = 8;
/// The reward may be reported a moment after the video has gone.
constexpr float REWARD_WAIT_SECONDS = 1;
constexpr const char* ZONE = "rewardVideo";

/// One request for a video. Its timers hold it, so they can never touch the next.
struct Show {
    void Close() {
        if (std::exchange(closed, true)) return;
        // The watch is dropped before the callback runs, since the callback may ask for another
        // video, whose own watch must survive.
        AdMediation::EndEmergencyAdOver();
        if (const auto callback = std::exchange(onClosed, {})) callback();
    }

    /// False when the result had been given before.
    bool Conclude(const std::string& name, int amount) {
        if (std::exchange(concluded, true)) return false;
        if (const auto callback = std::exchange(onReward, {})) callback(name, amount);
        AdMediation::OnDidFinishVideo.Raise(placementName, amount > 0, clicked);
        return true;
    }

    bool ConcludeWithoutReward() { return Conclude("NoReward", 0); }

    AdMediation::RewardCallback onReward;
    std::function<void()> onClosed;
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
    bool started = false;
    bool clicked = false;
    bool closed = false;
    bool concluded = false;
};

using ShowPtr = std::shared_ptr<Show>;

// Stays set after a show has ended, so late notifications still find it; its flags keep them from
// running a callback twice.
ShowPtr current;
ReloadBackoff backoff;

// Also the way out when no video was ready: ShowRewardedVideo then shows nothing, and after 8
// seconds this closes the request without a reward. It does nothing once the video has started or
// a newer request has come.
Routine ShowRewardAdTimeout(ShowPtr show) {
    co_await RealSeconds(START_TIMEOUT_SECONDS);
    co_await EndOfFrame();
    if (show->started || show != current) co_return;
    show->Close();
    if (show->ConcludeWithoutReward()) Analytics::AdvertisingEvent(ZONE, "supersonicNoReward");
}

void RewardedAdStarted(const ShowPtr& show) {
    show->started = true;
    show->clicked = false;
    AdMediation::OnDidStartVideo.Raise(show->placementName);
    AdMediation::StartEmergencyAdOver([show] {
        show->Close();
        show->ConcludeWithoutReward();
    });
}

void RewardReceived(const ShowPtr& show) {
    show->Conclude(show->rewardName, show->rewardAmount);
    Analytics::AdvertisingEvent(
        ZONE, fmt::format("applovinmaxReward{}{}", show->rewardName, show->rewardAmount));
    Analytics::RewardAdSuccess(show->placementName);
}

void RewardedAdHidden(const ShowPtr& show) {
    show->Close();
    // With the result already given there is nothing to wait for. Otherwise the reward has one
    // more second to arrive before the request concludes as "NoReward".
    if (show->concluded) return;
    Global::After(RealSeconds(REWARD_WAIT_SECONDS), [show] {
        if (show->ConcludeWithoutReward()) Analytics::AdvertisingEvent(ZONE, "applovinmaxNoReward");
    });
}

void PassToCurrentShow(Event<>& notification, void (*handler)(const ShowPtr&)) {
    const auto pass = [handler] {
        // A copy, since a callback may ask for the next video.
        if (const ShowPtr show = current) handler(show);
    };
    notification.Subscribe(pass).Detach();
}

}  // namespace

void AdMediation::RewardedCallbacksSetup() {
    AdSdk::Notifications& on = AdSdk::Get().On(AdKind::Rewarded);
    on.loadFailed.Subscribe([](int) { backoff.RetryAfterPing(LoadRewardedAd); }).Detach();
    // A failed display only fetches a new ad here. The request itself ends through its timeout, as
    // long as `started` was not set.
    on.displayFailed.Subscribe([](int) { LoadRewardedAd(); }).Detach();
    on.hidden.Subscribe(LoadRewardedAd).Detach();
    PassToCurrentShow(on.displayed, RewardedAdStarted);
    PassToCurrentShow(on.clicked, [](const ShowPtr& show) { show->clicked = true; });
    PassToCurrentShow(on.rewardReceived, RewardReceived);
    PassToCurrentShow(on.hidden, RewardedAdHidden);
}

void AdMediation::LoadRewardedAd() {
    if (!rewardedAdUnitId.empty()) AdSdk::Get().Load(AdKind::Rewarded, rewardedAdUnitId);
}

bool AdMediation::IsRewardedVideoAvailable() {
    const bool ready = AdConfiguration::IsEligibleForAds() && bNetworkStarted &&
                       !rewardedAdUnitId.empty() &&
                       AdSdk::Get().IsReady(AdKind::Rewarded, rewardedAdUnitId);
    // No handler here listens for a finished load, so a ready ad seen at this point is what resets
    // the retry wait.
    if (ready) backoff.Reset();
    return ready;
}

void AdMediation::ShowRewardedVideo(RewardCallback onReward, std::function<void()> onClosed,
                                    std::string placementName, std::string rewardName,
                                    int rewardAmount) {
    if (!AdConfiguration::IsEligibleForAds()) {
        if (onClosed) onClosed();
        return;
    }
    const auto show =
        std::make_shared<Show>(Show{std::move(onReward), std::move(onClosed),
                                    std::move(placementName), std::move(rewardName), rewardAmount});
    // Must come before Show, because the handlers look the request up in `current` when the SDK
    // reports.
    current = show;
    OnTryShowVideo.Raise(show->placementName);
    Global::instance->StartRoutine(ShowRewardAdTimeout(show));
    if (IsRewardedVideoAvailable()) {
        AdSdk::Get().Show(AdKind::Rewarded, rewardedAdUnitId, show->placementName);
    }
}

}  // namespace kerfu
