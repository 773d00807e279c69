// PLACEHOLDER
#pragma once

#include "engine/base/time.h"
#include "engine/scene/routine.h"

namespace kerfu {

class AdConfiguration {
public:
    static void Refresh() {}
    static void SetFirstTimePlayerAds() {}
    static void OnApplicationPause(bool) { lastAdTime = Time::UtcNow(); }
    static void ProcessInterstitial(bool, bool) {}
    static Routine TryShowInterstitial() { co_return; }
    static inline DateTime lastAdTime;
};

}  // namespace kerfu
