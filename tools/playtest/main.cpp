/*
 * Plays a script against the game and turns the outcome into an exit code. The options are parsed
 * first, then SetUp prepares the screen, data and resources and starts the game or a single scene,
 * and Play runs the script line by line. The first line that throws, or after which the log holds
 * an error, ends the script. Shutdown and the writing of the sound file follow even then.
 */
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game_setup.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/window/screen.h"
#include "platform/desktop/temporary_folder.h"
#include "platform/scripted_device.h"
#include "playtest/command.h"

namespace kerfu::playtest {
namespace {

// Binds each option to its field, so a field keeps its earlier value when the option isn't given.
void DeclareOptions(CLI::App& app, Options& options) {
    app.add_option("--seed", options.seed, "Seeds all otherwise unpredictable randomness");
    app.add_option("--profile", options.profile, "Keeps data in DIR/data and caches in DIR/cache");
    app.add_option("--size", options.size, "Screen size, as WxH");
    app.add_flag("--render", options.render, "Draws every frame off-screen");
    app.add_option("--quality", options.quality, "Graphics quality")
        ->check(CLI::IsMember({"Poor", "Low", "Medium", "High", "Ultra"}));
    app.add_option("--language", options.language, "The system's language");
    app.add_option("--audio", options.audio, "Mixes the sound into a WAV file");
    app.add_option("--scene", options.scene, "Starts in this scene, given as a resource path");
    app.add_option("--resources", options.resources, "A further folder of resources");
    app.add_option("script", options.script, "The script; - reads standard input")->required();
}

void SetUp(Session& session, const std::filesystem::path& profile) {
    const Options& options = session.options;
    int width = 0;
    int height = 0;
    // Both numbers must be read: `1280x720` yields 2, while `1280` yields 1 and fails.
    if (std::sscanf(options.size.c_str(), "%dx%d", &width, &height) != 2) {
        throw Failure("--size takes WxH");
    }
    Screen::SetSize(width, height);
    SetUpUnattendedGame(Profile::In(profile), options.seed).language = options.language;
    if (!options.resources.empty()) Resources::AddRoot(options.resources);
    if (!options.audio.empty()) Audio::OpenRecording();
    // Runs before the launch, so that steps which subscribe to the game's events also hear those
    // of its start.
    SetUpStep::RunAll(session);
    if (options.scene.empty()) {
        LaunchGame();
    } else {
        Scenes::Load(options.scene);
    }
    // The first command finds a game that has already played a frame.
    session.Frame();
}

void Play(Session& session) {
    const std::string& path = session.options.script;
    std::ifstream file(path);
    std::istream& script = path == "-" ? std::cin : file;
    if (!script) throw Failure(fmt::format("can't read {}", path));
    // Counts blank lines too, so the number matches the script in an editor.
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            Command::Run(session, line);
            // Checked after each line, so an error that the game only logs is still reported with
            // a line of the script.
            if (Log::ErrorCount() > 0) throw Failure("the game logged an error");
        } catch (const std::exception& exception) {
            throw Failure(
                fmt::format("{}, line {} ({}): {}", path, number, line, exception.what()));
        }
    }
}

}  // namespace
}  // namespace kerfu::playtest

int main(int argc, char** argv) {
    using namespace kerfu;
    using namespace kerfu::playtest;

    // The random seed holds only if `--seed` doesn't replace it.
    Options options{.seed = std::random_device()()};
    CLI::App app("Plays Kerfu Brasken from a script; see docs/playtest.md.");
    DeclareOptions(app, options);
    // Returns from main when parsing fails or only help was asked for.
    CLI11_PARSE(app, argc, argv);

    // Declared before the session, so the folder is removed only after the session is destroyed.
    const TemporaryFolder temporary;
    Session session(options);
    bool failed = false;
    try {
        SetUp(session, options.profile.empty() ? temporary.Path()
                                               : std::filesystem::absolute(options.profile));
        Play(session);
    } catch (const std::exception& exception) {
        std::cerr << "kerfu-playtest: " << exception.what() << '\n';
        failed = true;
    }
    Engine::Shutdown();
    if (!options.audio.empty() && !WriteFile(options.audio, Audio::RecordedWav())) failed = true;
    // Reads the log once more, since shutting down may log errors after the last line was checked.
    return failed || Log::ErrorCount() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
