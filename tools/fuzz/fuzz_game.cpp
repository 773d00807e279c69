/*
 * Creates the game and its temporary folder once per process, on first use, by way of
 * function-local statics, and steps the engine frame by frame. Setting up asks for the folder, so
 * a target only has to call Start.
 */
#include "fuzz_game.h"

#include <cstdlib>

#include "app/game_setup.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/engine.h"

namespace kerfu {

const std::filesystem::path& FuzzGame::Folder() {
    static const std::filesystem::path FOLDER = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kerfu-fuzz-XXXXXX");
        // mkdtemp replaces the X's inside the string itself, so pattern holds the real folder name
        // afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return FOLDER;
}

void FuzzGame::Start() {
    static const bool STARTED = [] {
        // Damaged input is expected, and warnings about it would only slow the run down.
        Log::SetLevel(LogLevel::Error);
        SetUpUnattendedGame(Profile::In(Folder()), /*seed=*/1);
        // The setup above has already constructed the folder's path, so this handler, registered
        // later, runs before that path is destroyed.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        });
        return true;
    }();
    static_cast<void>(STARTED);
}

void FuzzGame::Frame() {
    Workers::WaitUntilIdle();
    Engine::Simulate(1.0f / 60);
}

}  // namespace kerfu
