// PLACEHOLDER
#pragma once

#include <string>

namespace kerfu {

class BraskenAnalyticsTracker {
public:
    static void SessionStart() {}
    static void SessionEnd(int) {}
    static void RunStart(const std::string&) {}
    static void RunEnd(const std::string&, float, const std::string&, const std::string&) {}
    static void ActivateGlider() {}
    static void CollectCoin(int) {}
    static inline bool runActive = false;
};

}  // namespace kerfu
