#pragma once

#include <filesystem>

namespace kerfu {

class ScriptedDevice;

/// The folders of one player.
struct Profile {
    static Profile OfUser();
    /// Everything inside one folder.
    static Profile In(const std::filesystem::path& folder);

    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path pictures;
};

/// Wires engine, platform and game together, with the desktop form of every service. No scene is
/// loaded yet.
void SetUpGame(const Profile& profile);

/// The same for tests and scripts: virtual time, seeded chance, and a device that touches nothing.
ScriptedDevice& SetUpUnattendedGame(const Profile& profile, uint64_t seed);

/// Asks for the start-up scene.
void LaunchGame();

}  // namespace kerfu
