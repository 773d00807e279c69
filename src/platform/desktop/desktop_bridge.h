#pragma once

#include "platform/android/android_bridge.h"

namespace kerfu {

/// Answers the calls that the game makes of Android with their desktop counterparts: the files
/// directory is the data folder, home minimises, haptics shake the pads, and a toast is an overlay.
class DesktopBridge : public AndroidBridge {
public:
    BridgeHandle Class(std::string_view name) override;
    BridgeHandle Construct(std::string_view className, const BridgeArguments& arguments) override;
    BridgeHandle Implement(std::string_view interface, BridgeObject::Responder responder) override;
    BridgeHandle CurrentActivity() override;
};

}  // namespace kerfu
