#pragma once

#include <map>

#include "engine/scene/component.h"
#include "platform/games/games_service.h"

namespace kerfu {

/// Keeps named files in the games service's saved games. The game doesn't start it. To use it,
/// create it before the games-service manager and add the handlers before the first sign-in.
class MarlokCloudSave : public Component {
public:
    /// Gets the versions of the file; the service has already chosen one.
    using FileHandler = std::function<void(const std::vector<Bytes>& versions)>;

    static void Create();
    static bool Active() { return active; }

    static void AddFileHandler(const std::string& filename, FileHandler handler);
    static void FetchFiles();
    /// How often in all a player who isn't signed in is asked to.
    static int MaxSignInNags();
    static void OnSignin(bool signedIn);

    // These answer false for a file that has not been fetched.
    static bool SaveFile(const std::string& filename, ByteView data);
    static bool ResolveFile(const std::string& filename, ByteView data) {
        return SaveFile(filename, data);
    }
    static bool DeleteFile(const std::string& filename);

private:
    static void ReadFile(const GamesService::SavedGame& game);

    static inline bool active = false;
    static inline bool bSignInNag = true;
    static inline std::map<std::string, FileHandler> fileLoaders;
    static inline std::map<std::string, GamesService::SavedGame> gpgsFiles;
};

}  // namespace kerfu
