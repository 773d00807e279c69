#pragma once

#include <array>
#include <string>

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "platform/service.h"

namespace kerfu {

enum class AdKind { Rewarded, Interstitial, AppOpen, Banner };

/// Loads and shows ads by their unit identifier. It reports on the main thread, during the call
/// that caused the news or later.
class AdSdk : public Service<AdSdk> {
public:
    /// Position codes of a banner.
    static constexpr int TOP_CENTER = 1;
    static constexpr int BOTTOM_CENTER = 7;

    /// The failures come with a code.
    struct Notifications {
        Event<> loaded;
        Event<int> loadFailed;
        Event<> displayed;
        Event<int> displayFailed;
        Event<> clicked;
        Event<> rewardReceived;
        Event<> hidden;
    };

    virtual void Initialize() = 0;
    virtual void ShowDebugger() = 0;

    // Full-screen ads
    virtual void Load(AdKind kind, const std::string& unit) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unit) = 0;
    virtual void Show(AdKind kind, const std::string& unit, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& unit, int position, Color background) = 0;
    virtual void ShowBanner(const std::string& unit, int position) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    Notifications& On(AdKind kind) { return notifications[static_cast<size_t>(kind)]; }

    Event<> initialized;

private:
    std::array<Notifications, 4> notifications;
};

}  // namespace kerfu
