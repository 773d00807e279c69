#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace kerfu {

enum class LogLevel { Debug, Info, Warning, Error };

/// The game's log, on standard error. Safe from any thread.
///
/// An error means a fault in the game or its resources, and fails tests and playtests. Trouble
/// that the world may cause (a full disk, a dead server, a damaged file) is a warning.
class Log {
public:
    using Observer = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    /// Messages below `level` are not printed. The observer still sees them.
    static void SetLevel(LogLevel level);

    /// Lets `observer` see every message, on the thread that logs it. An empty one removes it.
    static void SetObserver(Observer observer);

    static int ErrorCount();
};

}  // namespace kerfu
