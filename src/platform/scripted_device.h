#pragma once

#include <vector>

#include "platform/device.h"

namespace kerfu {

/// A device that is whatever a test or script says, and only notes what it is asked to do.
class ScriptedDevice : public Device {
public:
    std::string Language() const override { return language; }
    std::string Model() const override { return "Scripted"; }
    std::string OperatingSystem() const override { return "Linux"; }
    int MemorySize() const override { return memorySize; }
    int ProcessorCount() const override { return processorCount; }
    NetworkReach Reachability() const override { return reach; }

    void OpenAddress(const std::string& address) override {
        if (IsOpenableAddress(address)) openedAddresses.push_back(address);
    }
    void SetKeepAwake(bool on) override { keepAwake = on; }
    void SetBusy(bool on) override { busy = on; }

    std::string language = "en";
    int memorySize = 8192;
    int processorCount = 8;
    NetworkReach reach = NetworkReach::LocalArea;
    std::vector<std::string> openedAddresses;
    bool keepAwake = false;
    bool busy = false;
};

}  // namespace kerfu
