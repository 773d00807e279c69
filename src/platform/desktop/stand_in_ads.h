#pragma once

#include <set>

#include "platform/ads/ad_sdk.h"

namespace kerfu {

/// Ads without a network: every full-screen ad is a `StandInVideo`, and there are no banners.
class StandInAds : public AdSdk {
public:
    void Initialize() override { initialized.Raise(); }
    void ShowDebugger() override;

    void Load(AdKind kind, const std::string& unit) override;
    bool IsReady(AdKind kind, const std::string&) override { return loaded.contains(kind); }
    void Show(AdKind kind, const std::string& unit, const std::string& placement) override;

    void CreateBanner(const std::string& unit, int position, Color background) override;
    void ShowBanner(const std::string&, int) override {}
    void HideBanner(const std::string&) override {}

private:
    std::set<AdKind> loaded;
};

}  // namespace kerfu
