#pragma once

#include <string>

#include "engine/base/event.h"

namespace kerfu {

/// Keeps an app-open ad loaded when there is a unit for one. Nothing in this game shows it.
class OpenAd {
public:
    static void CallbacksSetup();
    static void LoadAd();

    static inline std::string openAdUnitId;
    static inline Event<> onShow;
    static inline Event<> onHide;
};

}  // namespace kerfu
