#pragma once

#include "engine/scene/component.h"
#include "platform/analytics/analytics_services.h"

namespace kerfu {

/// Starts the attribution SDK, passes events on to it, and logs where it says the player came from.
class MarlokAppsFlyer : public Component, public ConversionListener {
public:
    /// This platform needs only the developer key.
    static void Setup(const std::string& developerKey, const std::string& storeAppId,
                      const std::string& packageId);

    static void Event(const std::string& eventName, const Attribution::Values& eventValues);
    static void ScoreEvent(const std::string& level, const std::string& score);
    static void AchievementEvent(const std::string& description);
    static void WatchRewardAdEvent(const std::string& placement, bool success);

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;
};

}  // namespace kerfu
