/*
 * Gives short and long vibration feedback by asking the activity's focused view to perform one of
 * Android's haptic constants.
 */
#include "core/android/marlok_haptic.h"

#include "core/android/activity.h"

namespace kerfu {
namespace {

constexpr int LONG_PRESS = 0;
constexpr int VIRTUAL_KEY = 1;

void Perform(int feedback) {
    const BridgeHandle& activity = android::app::Activity::Current().jo;
    if (!activity) return;
    // Without a focused view there is nothing to perform on, and the request is dropped.
    if (const auto view = activity->Call<BridgeHandle>("getCurrentFocus")) {
        view->Call("performHapticFeedback", {feedback});
    }
}

}  // namespace

void MarlokHaptic::Short() {
    Perform(VIRTUAL_KEY);
}

void MarlokHaptic::Long() {
    Perform(LONG_PRESS);
}

}  // namespace kerfu
