/*
 * Pairs a real Android Binder, `token`, with an IBinder implemented here, `proxy`. A "transact"
 * call on the proxy reaches the virtual OnTransact, which passes it on to the token unless a
 * subclass overrides it.
 */
#include "core/android/binder.h"

namespace kerfu {
namespace android::os {

Binder::Binder()
    : token(AndroidBridge::Get().Construct("android.os.Binder", {})),
      proxy(AndroidBridge::Get().Implement(
          "android.os.IBinder", [this](std::string_view method, const BridgeArguments& arguments) {
              // Other IBinder methods get an empty value.
              return method == "transact" ? BridgeValue(Transact(arguments)) : BridgeValue();
          })) {}

bool Binder::OnTransact(int code, const Parcel& data, const Parcel& reply, int flags) {
    return token->Call<bool>("transact", {code, data.jo, reply.jo, flags});
}

// Arguments arrive in Android's order: code, data, reply, flags. A missing or wrongly typed one
// throws.
bool Binder::Transact(const BridgeArguments& arguments) {
    return OnTransact(std::get<int>(arguments.at(0)), {std::get<BridgeHandle>(arguments.at(1))},
                      {std::get<BridgeHandle>(arguments.at(2))}, std::get<int>(arguments.at(3)));
}

}  // namespace android::os

}  // namespace kerfu
