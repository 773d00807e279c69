#pragma once

#include <string>

#include "engine/base/event.h"

namespace kerfu {

/// Keeps an interstitial loaded, shows it, and tells when it has closed.
class InterstitialAd {
public:
    static void CallbacksSetup();

    static void LoadAd();
    static bool IsLoaded();
    /// False when it was skipped, which is reported with the reason.
    static bool ShowAd();
    /// True when no ad is showing. The first yes after a show starts loading the next.
    static bool IsClosed();

    static void LogError(std::string err);
    static void CleanUp() {}

    static inline std::string interstitialAdUnitId;
    static inline Event<> OnTryShowVideo;
    static inline Event<> OnDidStartVideo;
    /// With whether it was shown, and whether it was clicked.
    static inline Event<bool, bool> OnDidFinishVideo;
};

}  // namespace kerfu
