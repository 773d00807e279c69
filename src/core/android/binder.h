#pragma once

#include "platform/android/android_bridge.h"

namespace kerfu {
namespace android::os {

struct Parcel {
    BridgeHandle jo;
};

/// The far end of a bound service.
struct IBinder {
    BridgeHandle jo;
};

/// A binder of our own, which the other side calls. It must outlive their use of `proxy`.
class Binder {
public:
    Binder();
    virtual ~Binder() = default;
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    virtual bool OnTransact(int code, const Parcel& data, const Parcel& reply, int flags);

    const BridgeHandle token;
    const BridgeHandle proxy;

private:
    bool Transact(const BridgeArguments& arguments);
};

}  // namespace android::os

}  // namespace kerfu
