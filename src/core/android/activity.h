#pragma once

#include "platform/android/android_bridge.h"

namespace kerfu {
namespace android::content {

class Context {
public:
    explicit Context(BridgeHandle jo) : jo(std::move(jo)) {}

    void StartActivity(const BridgeHandle& intent) const { jo->Call("startActivity", {intent}); }

    BridgeHandle jo;
};

}  // namespace android::content

namespace android::app {

class Activity : public content::Context {
public:
    using Context::Context;

    /// Asked of the bridge once.
    static const Activity& Current();

    void RunOnUiThread(std::function<void()> action) const;

    /// Shows the home screen; the game stays alive in the background.
    void ExitToHome() const;
};

}  // namespace android::app

}  // namespace kerfu
