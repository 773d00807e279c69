#pragma once

#include <functional>
#include <string>

#include "platform/device.h"

namespace kerfu {

/// Whether the device is online, and whether the game's own storage answers.
class MarlokConnectivity {
public:
    static NetworkReach Reachability() { return Device::Get().Reachability(); }
    static bool Reachable() { return Reachability() != NetworkReach::None; }

    /// Without a storage the answer is no, at once.
    static void PingTest(std::function<void(bool connected)> onResult);

    /// The address of a document in the configuration storage; empty when there is no storage.
    static std::string StorageAddress(std::string_view document);
};

}  // namespace kerfu
