/*
 * Connects the game to the attribution SDK. Setup must come first: it puts a listener component on
 * the app-wide object, hands it to the SDK and starts it. Events then go through Event, while the
 * SDK's answers come back through the On methods, which only log them.
 */
#include "online/analytics/marlok_apps_flyer.h"

#include "core/global.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(MarlokAppsFlyer);

void MarlokAppsFlyer::Setup(const std::string& developerKey, const std::string& /*storeAppId*/,
                            const std::string& /*packageId*/) {
    // Global::instance must exist by now. The listener is created before Initialize because that
    // call takes a reference to it.
    auto* listener = Global::instance->Object()->Add<MarlokAppsFlyer>();
    Attribution::Get().Initialize(developerKey, *listener);
    Attribution::Get().Start();
}

void MarlokAppsFlyer::Event(const std::string& eventName, const Attribution::Values& eventValues) {
    Attribution::Get().SendEvent(eventName, eventValues);
}

void MarlokAppsFlyer::ScoreEvent(const std::string& level, const std::string& score) {
    // The af_ names are predefined by the SDK and must keep their exact spelling.
    Event("af_level_achieved", {{"af_level", level}, {"af_score", score}});
}

void MarlokAppsFlyer::AchievementEvent(const std::string& description) {
    Event("af_achievement_unlocked", {{"af_description", description}});
}

void MarlokAppsFlyer::WatchRewardAdEvent(const std::string& placement, bool success) {
    // Values are texts, so success is spelled as KVP::GetString spells a boolean.
    Event("reward_video",
          {{"af_description", placement}, {"af_success", success ? "True" : "False"}});
}

void MarlokAppsFlyer::OnConversionDataSuccess(const std::string& conversionData) {
    Attribution::Get().Log("didReceiveConversionData", conversionData);
}

void MarlokAppsFlyer::OnConversionDataFail(const std::string& error) {
    Attribution::Get().Log("didReceiveConversionDataWithError", error);
}

void MarlokAppsFlyer::OnAppOpenAttribution(const std::string& attributionData) {
    Attribution::Get().Log("onAppOpenAttribution", attributionData);
}

void MarlokAppsFlyer::OnAppOpenAttributionFailure(const std::string& error) {
    Attribution::Get().Log("onAppOpenAttributionFailure", error);
}

}  // namespace kerfu
