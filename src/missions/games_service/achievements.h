// PLACEHOLDER
#pragma once

#include <string>

namespace kerfu {

class Achievements {
public:
    static void SetProgress(const std::string&, bool) {}
    static void SetProgress(const std::string&, int, int) {}
    static void ReportAll() {}
};

}  // namespace kerfu
