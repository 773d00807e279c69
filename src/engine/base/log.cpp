/*
 * Sends each message to standard error through spdlog and then to a single observer. Errors are
 * counted before printing, and neither the count nor the observer depends on the level set for
 * printing.
 */
#include "engine/base/log.h"

#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace kerfu {
namespace {

struct LogState {
    LogState() { logger.set_pattern("[%T.%e] %l: %v"); }

    spdlog::logger logger{"kerfu", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    // Recursive because an observer runs with the lock held and may log in turn, which enters
    // Write again on the same thread.
    std::recursive_mutex observerMutex;
    Log::Observer observer;
    std::atomic<int> errorCount = 0;
};

// Never destroyed: workers and static destructors may log while the process ends.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level == LogLevel::Error) ++state.errorCount;
    state.logger.log(ToSpdlog(level), message);
    const std::scoped_lock lock(state.observerMutex);
    if (state.observer) state.observer(level, message);
}

void Log::SetLevel(LogLevel level) {
    State().logger.set_level(ToSpdlog(level));
}

void Log::SetObserver(Observer observer) {
    // Waits for an observer that is running on another thread, so the old one is no longer in use
    // there once this returns.
    const std::scoped_lock lock(State().observerMutex);
    State().observer = std::move(observer);
}

int Log::ErrorCount() {
    return State().errorCount;
}

}  // namespace kerfu
