// PLACEHOLDER
#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "gameplay/pickups/pickup_type.h"

namespace kerfu {

class Analytics {
public:
    static void LogStartup(DateTime, int) {}
    static void LogException(const std::exception&, bool) {}
    static void Flush() {}
    static void ActivatePickup(PickupType) {}
    static void UseGlider(const std::string&) {}
};

}  // namespace kerfu
