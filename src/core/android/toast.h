#pragma once

#include "platform/android/android_bridge.h"

namespace kerfu {
namespace android::widget {

/// A short message that the system shows over the game.
class Toast {
public:
    static constexpr int LENGTH_SHORT = 0;
    static constexpr int LENGTH_LONG = 1;

    static const BridgeHandle& GetClass();
    static void ShowText(const std::string& text, int duration);
};

}  // namespace android::widget

}  // namespace kerfu
