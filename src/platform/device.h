#pragma once

#include <string>

#include "platform/service.h"

namespace kerfu {

enum class NetworkReach { None, Carrier, LocalArea };

/// What the machine is, and the little that the game asks of its shell.
class Device : public Service<Device> {
public:
    /// As the system gives it: "en", "pt_BR", "zh_TW".
    virtual std::string Language() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// In megabytes; 0 when unknown.
    virtual int MemorySize() const = 0;
    virtual int ProcessorCount() const = 0;
    /// What the system believes, without asking the network.
    virtual NetworkReach Reachability() const = 0;

    /// Hands a web, store or mail address to the system, and refuses every other kind.
    virtual void OpenAddress(const std::string& address) = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
    virtual void SetBusy(bool busy) = 0;
};

/// Whether the address is of a kind that may be handed to the system.
bool IsOpenableAddress(std::string_view address);

}  // namespace kerfu
