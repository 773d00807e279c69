#pragma once

#include <string>
#include <string_view>

namespace kerfu {

/// Small per-user values, kept in the data folder. A value of another type reads as the fallback.
/// Changes reach the disk by `Save`, and when the application pauses or quits.
class Preferences {
public:
    static bool Has(std::string_view key);
    static void Remove(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);

    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);

    static void Save();
    /// Reads the file again; changes that were not saved are lost.
    static void Reload();
};

}  // namespace kerfu
