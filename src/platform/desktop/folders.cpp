/*
 * Finds the player's folders from the XDG variables, with defaults below the home folder, and the
 * game's own data from the place of the running program. It creates none of them.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>

#include "engine/base/files.h"

namespace kerfu {
namespace {

namespace fs = std::filesystem;

constexpr const char* FOLDER_NAME = "kerfu-brasken";

// A variable that is unset, empty or relative gives the fallback.
fs::path FromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : fallback;
}

fs::path Home() {
    return FromEnvironment("HOME", "/tmp");
}

}  // namespace

fs::path InstallationFolder() {
    // The build gives the way from the program's folder, which holds in the build folder too.
    return (fs::canonical("/proc/self/exe").parent_path() / KERFU_DATA_FROM_PROGRAM)
        .lexically_normal();
}

fs::path UserDataFolder() {
    return FromEnvironment("XDG_DATA_HOME", Home() / ".local/share") / FOLDER_NAME;
}

fs::path UserCacheFolder() {
    return FromEnvironment("XDG_CACHE_HOME", Home() / ".cache") / FOLDER_NAME;
}

fs::path UserPicturesFolder() {
    const fs::path list = FromEnvironment("XDG_CONFIG_HOME", Home() / ".config") / "user-dirs.dirs";
    const std::string text = ReadTextFile(list).value_or("");
    constexpr std::string_view ENTRY = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view IN_HOME = "$HOME/";
    // Searches from the end, so the last of several entries counts.
    const size_t entry = text.rfind(ENTRY);
    if (entry == std::string::npos) return Home() / "Pictures";
    const size_t start = entry + ENTRY.size();
    const std::string folder = text.substr(start, text.find('"', start) - start);
    // "$HOME/Bilder" becomes "Bilder" below the home folder. An absolute path replaces the home
    // folder when joined to it.
    return Home() / (folder.starts_with(IN_HOME) ? folder.substr(IN_HOME.size()) : folder);
}

}  // namespace kerfu
