#pragma once

#include <functional>
#include <string>

namespace kerfu {

/// Installs a form of each analytics service that turns every call into one line of text, such as
/// `mobile GameOver type="Normal" travelled=int64:212`. The game writes the lines to a file; tests
/// collect them.
void InstallLoggedAnalytics(
    std::function<void(const std::string& line)> write, std::function<void()> flush = [] {});

}  // namespace kerfu
