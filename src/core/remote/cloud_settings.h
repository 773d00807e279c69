#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"

namespace kerfu {

/// Remote settings: fetched at start-up and every 15 minutes, sooner after a failure. The getters
/// never wait; a key that is absent, or whose value is not of the kind asked, gives the fallback.
class CloudSettings {
public:
    /// Starts a fetch now.
    static void Setup();
    /// Starts a fetch when one is due.
    static void Refresh();
    static bool HasExpired();

    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static std::string GetString(std::string_view key, std::string_view fallback);
    static bool GetBoolean(std::string_view key, bool fallback);
    /// The service sees every "-" of the key as "_".
    static std::optional<std::string> GetConfigValue(std::string_view key);

    /// This installation's token, for the debug panel; empty until it is known.
    static const std::string& InstanceId();

    /// Fetched values have become active.
    static inline Event<> onRefresh;
};

}  // namespace kerfu
