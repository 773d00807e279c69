#pragma once

#include <mutex>

#include "core/android/activity.h"
#include "core/android/binder.h"
#include "engine/base/event.h"

namespace kerfu {
namespace android::content {

/// A binding to a service of another app. Its listeners run on whichever thread the system uses.
class ServiceConnection {
public:
    static constexpr int BIND_AUTO_CREATE = 1;

    ServiceConnection();
    ServiceConnection(const ServiceConnection&) = delete;
    ServiceConnection& operator=(const ServiceConnection&) = delete;

    /// False, with `bound` as it was, when no installed service answers the action.
    bool Bind(const app::Activity& activity, const std::string& intentName,
              const std::string& intentPackageName);
    bool Bind(const app::Activity& activity, const BridgeHandle& serviceIntent, int flags);
    void Unbind(const app::Activity& activity);

    Subscription OnConnected(std::function<void(const os::IBinder&)> listener);
    Subscription OnDisconnected(std::function<void()> listener);
    /// Ends a subscription while the system may be calling.
    void Unsubscribe(Subscription& subscription);

    bool bound = false;

private:
    BridgeValue Respond(std::string_view method, const BridgeArguments& arguments);

    std::recursive_mutex listenersMutex;
    Event<const os::IBinder&> onConnected;
    Event<> onDisconnected;
    BridgeHandle proxy;
};

}  // namespace android::content

}  // namespace kerfu
