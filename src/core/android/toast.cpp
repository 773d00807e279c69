/*
 * Shows Android toasts through the bridge, from whichever thread asks.
 */
#include "core/android/toast.h"

#include "core/android/activity.h"

namespace kerfu {
namespace android::widget {

const BridgeHandle& Toast::GetClass() {
    static const BridgeHandle CLASS = AndroidBridge::Get().Class("android.widget.Toast");
    return CLASS;
}

void Toast::ShowText(const std::string& text, int duration) {
    // The text is captured by copy because the UI thread may run this after the caller has
    // returned. The activity is looked up only then.
    app::Activity::Current().RunOnUiThread([text, duration] {
        const BridgeHandle activity = AndroidBridge::Get().CurrentActivity();
        GetClass()->Call<BridgeHandle>("makeText", {activity, text, duration})->Call("show");
    });
}

}  // namespace android::widget

}  // namespace kerfu
