#pragma once

#include <filesystem>

namespace kerfu {

/// Where the game's packaged files lie, found from the running program.
std::filesystem::path InstallationFolder();

// The user's folders, by the XDG conventions.
std::filesystem::path UserDataFolder();
std::filesystem::path UserCacheFolder();
std::filesystem::path UserPicturesFolder();

}  // namespace kerfu
