#pragma once

#include <string>

#include "engine/base/event.h"

namespace kerfu {

/// The banner that a screen may ask for. It shows once one has loaded, while banners are allowed.
class BannerAd {
public:
    static void LoadAd();

    /// `position` is one of the SDK's codes; `type` makes no difference.
    static void ShowBanner(int type, int position);
    static void RemoveBanner();
    static void Refresh();

    static bool GetShowing() { return showing; }
    /// -1 while none is showing.
    static int GetPosition() { return showing ? position : -1; }

    static inline std::string bannerAdUnitId;
    static inline bool showing = false;
    static inline int position = -1;
    static inline Event<> onShow;
    static inline Event<> onHide;
};

}  // namespace kerfu
