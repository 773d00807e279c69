// PLACEHOLDER
#pragma once

#include "engine/base/event.h"

namespace kerfu {

class BannerAd {
public:
    static int GetPosition() { return -1; }

    static inline bool showing = false;
    static inline Event<> onShow;
    static inline Event<> onHide;
};

}  // namespace kerfu
