/*
 * Holds the ad settings, counts runs and time since the last interstitial, and shows one when it
 * is due. `Setup` comes first: it stores the callbacks, starts the clock and has
 * `HandleRemoteUpdate` read the remote settings at once and after each refresh.
 * `ProcessInterstitial` and `OnApplicationPause` keep the counts going, and `TryShowInterstitial`
 * resets them when an ad is shown.
 */
#include "online/ads/ad_configuration.h"

#include "core/remote/cloud_settings.h"
#include "core/util/marlok_string.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "online/ads/banner_ad.h"
#include "online/ads/interstitial_ad.h"

namespace kerfu {
namespace {

constexpr float MIN_INTERSTITIAL_SECONDS = 2;

std::function<void()> mute;
std::function<void()> unmute;
// No rule makes an interstitial due in this game, so nothing has to ask these two.
std::function<bool()> areOff;
std::function<bool()> shouldProcess;
Subscription remoteUpdates;

DateTime& LastAdTime() {
    static DateTime time = Time::UtcNow();
    return time;
}

// A key that the service doesn't hold leaves its field as it is.

void Read(std::string_view key, bool& field) {
    field = CloudSettings::GetBoolean(key, field);
}

void Read(std::string_view key, int& field) {
    field = CloudSettings::GetInt(key, field);
}

void Read(std::string_view key, float& field) {
    field = CloudSettings::GetFloat(key, field);
}

void Read(std::string_view key, std::vector<int>& field) {
    const std::string text = CloudSettings::GetString(key, "");
    if (text.empty()) return;
    // Collected apart from `field`, so that one bad piece leaves the old list whole: "3,8" gives
    // {3, 8}, while "3,x" changes nothing.
    std::vector<int> numbers;
    for (const std::string& piece : MarlokString::Split(text, ',')) {
        const auto number = MarlokString::ParseInt(piece);
        if (!number) return Log::Warning("the remote setting {} is not a list of numbers", key);
        numbers.push_back(*number);
    }
    field = std::move(numbers);
}

}  // namespace

void AdConfiguration::Setup(std::function<void()> muteGame, std::function<void()> unmuteGame,
                            std::function<bool()> interstitialsAreOff,
                            std::function<bool()> shouldProcessAd) {
    mute = std::move(muteGame);
    unmute = std::move(unmuteGame);
    areOff = std::move(interstitialsAreOff);
    shouldProcess = std::move(shouldProcessAd);
    LastAdTime() = Time::UtcNow();
    remoteUpdates = CloudSettings::onRefresh.Subscribe(HandleRemoteUpdate);
    HandleRemoteUpdate();
}

void AdConfiguration::HandleRemoteUpdate() {
    Read("ads-banners", banners);
    Read("ads-interstitials", interstitials);
    Read("ads-minimum_games", minimumGames);
    Read("ads-maximum_games", maximumGames);
    Read("ads-maximum_games_first_time", maximumGamesFirstTime);
    Read("ads-minimum_seconds", minimumSeconds);
    Read("ads-maximum_seconds", maximumSeconds);
    Read("ads-maximum_seconds_first_time", maximumSecondsFirstTime);
    Read("ads-ad_reward_percentage", adRewardPercentage);
    Read("ads-ad_percentage", adInitialPercentage);
    Read("popup_increments", ratePopUpRounds);
    Read("ads-russian_ad_network_allowed", russianAdNetworkAllowed);
    Read("ads-minimum_minutes_open_ad", minimumMinutesOpenAd);
    // Comes last so that the banners are refreshed with the settings just read.
    BannerAd::Refresh();
}

DateTime AdConfiguration::GetLastAdTime() {
    return LastAdTime();
}

void AdConfiguration::CountTimeSinceAd() {
    const DateTime now = Time::UtcNow();
    // Adds the span since the old mark and moves the mark to `now`, so no stretch counts twice:
    // from a mark of 10:00, a call at 10:05 adds 5 minutes.
    timeSinceAd += now - std::exchange(LastAdTime(), now);
}

void AdConfiguration::OnApplicationPause(bool paused) {
    if (paused) CountTimeSinceAd();
    // Runs on resume too, which keeps the time away out of the sum: after a pause at 10:05 and a
    // resume at 10:30, a count at 10:32 adds 2 minutes.
    LastAdTime() = Time::UtcNow();
}

void AdConfiguration::ProcessInterstitial(bool bCompletedRun, bool /*forceNextAd*/) {
    if (bCompletedRun) ++gamesSinceAd;
    CountTimeSinceAd();
    bAdNext = false;
}

Routine AdConfiguration::TryShowInterstitial() {
    if (isAgeRestricted) co_return;
    // `ShowAd` stands last so that it is called only when an ad is due and not delayed. A delay
    // costs one attempt: `bAdNext` stays set while the delay is cleared below, so the next call
    // can show the ad.
    if (bAdNext && !delayInterstitial && InterstitialAd::ShowAd()) {
        // Cleared before the first wait, so that a second call during the ad finds nothing due.
        firstAd = firstTimePlayerAds = bAdNext = false;
        gamesSinceAd = 0;
        timeSinceAd = {};
        if (mute) mute();
        // Keeps the game muted for at least 2 seconds, even if the ad already counts as closed.
        co_await RealSeconds(MIN_INTERSTITIAL_SECONDS);
        while (!InterstitialAd::IsClosed()) co_await NextFrame();
        if (unmute) unmute();
    }
    delayInterstitial = false;
}

std::string AdConfiguration::GetAdsDebugText() {
    // Splits the time into units for the text: 75 seconds appear as m1::s15.
    const std::chrono::hh_mm_ss since(timeSinceAd);
    return fmt::format(
        "runs = {}({})\ngamesSinceAd = {}\ntime = {}({})\ntimeSinceAd = m{}::s{}\nshowAdNow = {}",
        maximumGames, maximumGamesFirstTime, gamesSinceAd, maximumSeconds, maximumSecondsFirstTime,
        since.minutes().count(), since.seconds().count(), bAdNext ? "True" : "False");
}

}  // namespace kerfu
