#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/json.h"

namespace kerfu {

/// The settings of the build: resources/settings.json, overridden member by member by a
/// settings.json in the data folder. Keys are dotted paths such as "saveKey.keyMask"; one that the
/// packaged file lacks is an error.
class Settings {
public:
    static void Load();

    static std::string GetString(std::string_view key);
    static bool GetBool(std::string_view key);
    /// A 32-byte key that is kept as two hexadecimal halves, "maskedKey" and "keyMask", to XOR.
    /// An override that is not such a key is warned of once, and the built-in key serves.
    static Bytes GetMaskedKey(std::string_view key);
    /// The key as the build has it, whatever the overrides say.
    static Bytes GetBuiltInMaskedKey(std::string_view key);

    /// Applies the overrides in a JSON text, as `Load` does with the player's file. Members that
    /// are unknown or of the wrong type are skipped with a warning.
    static void Override(std::string_view text);

private:
    static const Json& Get(std::string_view key);
};

}  // namespace kerfu
