/*
 * Binds to a service of another app and passes the system's connection callbacks on to listeners.
 * Bind hands `proxy` to the system, whose calls arrive in Respond and are raised as events, while
 * `bound` remembers whether there is something to unbind. One mutex guards both events, because
 * the callbacks may come from a different thread than the subscriptions.
 */
#include "core/android/service_connection.h"

namespace kerfu {
namespace android::content {

// `proxy` is the last member declared, so the mutex and the events already exist when it is
// created with a callback into this object.
ServiceConnection::ServiceConnection()
    : proxy(AndroidBridge::Get().Implement("android.content.ServiceConnection",
                                           std::bind_front(&ServiceConnection::Respond, this))) {}

bool ServiceConnection::Bind(const app::Activity& activity, const std::string& intentName,
                             const std::string& intentPackageName) {
    const BridgeHandle intent =
        AndroidBridge::Get().Construct("android.content.Intent", {intentName});
    // Restricts the intent to one app, so that another app offering the same action is neither
    // found nor bound.
    intent->Call("setPackage", {intentPackageName});
    const auto packages = activity.jo->Call<BridgeHandle>("getPackageManager");
    const auto services = packages->Call<BridgeHandle>("queryIntentServices", {intent, 0});
    return !services->Call<bool>("isEmpty") && Bind(activity, intent, BIND_AUTO_CREATE);
}

bool ServiceConnection::Bind(const app::Activity& activity, const BridgeHandle& serviceIntent,
                             int flags) {
    bound = activity.jo->Call<bool>("bindService", {serviceIntent, proxy, flags});
    return bound;
}

void ServiceConnection::Unbind(const app::Activity& activity) {
    // Makes a repeated call, or one after a failed Bind, harmless: only a successful binding is
    // released.
    if (!bound) return;
    activity.jo->Call("unbindService", {proxy});
    bound = false;
}

Subscription ServiceConnection::OnConnected(std::function<void(const os::IBinder&)> listener) {
    const std::scoped_lock lock(listenersMutex);
    return onConnected.Subscribe(std::move(listener));
}

Subscription ServiceConnection::OnDisconnected(std::function<void()> listener) {
    const std::scoped_lock lock(listenersMutex);
    return onDisconnected.Subscribe(std::move(listener));
}

void ServiceConnection::Unsubscribe(Subscription& subscription) {
    // Waits for a Raise on another thread to finish, so the listener is not still running there
    // once this returns.
    const std::scoped_lock lock(listenersMutex);
    subscription.Reset();
}

BridgeValue ServiceConnection::Respond(std::string_view method, const BridgeArguments& arguments) {
    // Held while listeners run. The mutex is recursive, so a listener can subscribe or unsubscribe
    // from within its own call without deadlock.
    const std::scoped_lock lock(listenersMutex);
    // Argument 0 is the component name; argument 1 is the service's binder.
    if (method == "onServiceConnected")
        onConnected.Raise({std::get<BridgeHandle>(arguments.at(1))});
    if (method == "onServiceDisconnected") onDisconnected.Raise();
    return {};
}

}  // namespace android::content

}  // namespace kerfu
