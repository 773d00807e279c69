/*
 * Declares the desktop form of Device, which has no fields of its own, so each answer is found at
 * the time of the call.
 */
#pragma once

#include "platform/device.h"

namespace kerfu {

class DesktopDevice : public Device {
public:
    std::string Language() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    int MemorySize() const override;
    int ProcessorCount() const override;
    NetworkReach Reachability() const override;

    void OpenAddress(const std::string& address) override;
    void SetKeepAwake(bool keepAwake) override;
    void SetBusy(bool busy) override;
};

}  // namespace kerfu
