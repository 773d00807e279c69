/*
 * Reaches the running Android activity through the bridge, to run work on its UI thread or to
 * leave for the home screen.
 */
#include "core/android/activity.h"

namespace kerfu {
namespace android::app {

const Activity& Activity::Current() {
    static const Activity CURRENT(AndroidBridge::Get().CurrentActivity());
    return CURRENT;
}

void Activity::RunOnUiThread(std::function<void()> action) const {
    // The Runnable has a single method, so its name is ignored. The action is owned by the
    // callback and may run after this call has returned.
    const auto run = [action = std::move(action)](std::string_view, const BridgeArguments&) {
        action();
        return BridgeValue();
    };
    jo->Call("runOnUiThread", {AndroidBridge::Get().Implement("java.lang.Runnable", run)});
}

void Activity::ExitToHome() const {
    const BridgeHandle intent =
        AndroidBridge::Get().Construct("android.content.Intent", {"android.intent.action.MAIN"});
    intent->Call("addCategory", {"android.intent.category.HOME"});
    StartActivity(intent);
}

}  // namespace android::app

}  // namespace kerfu
