#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/game_setup.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/input/devices.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"

namespace kerfu {
namespace {

using Clock = std::chrono::steady_clock;

// In the background the picture is only kept fresh, in case the window is uncovered.
constexpr int PAUSED_FRAME_RATE = 5;

Clock::duration FramePeriod() {
    const int rate = Application::IsPaused() ? PAUSED_FRAME_RATE : Time::TargetFrameRate();
    return Clock::duration(std::chrono::seconds(1)) / std::max(rate, 1);
}

void RunUntilQuit() {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point deadline = lastFrame;
    while (!Application::IsQuitRequested()) {
        // Asked before the events, so that the frame in which the game pauses is still shown.
        const bool wasPaused = Application::IsPaused();
        Devices::Poll();
        const Clock::time_point now = Clock::now();
        if (!wasPaused) Engine::Simulate(std::chrono::duration<float>(now - lastFrame).count());
        lastFrame = now;
        Engine::Draw();
        Window::Present();

        deadline = std::max(deadline + FramePeriod(), Clock::now());
        std::this_thread::sleep_until(deadline);
    }
}

}  // namespace
}  // namespace kerfu

int main() {
    using namespace kerfu;
    int status = EXIT_SUCCESS;
    if (std::getenv("KERFU_VERBOSE")) Log::SetLevel(LogLevel::Debug);
    try {
        SetUpGame(Profile::OfUser());
        Window::Open("Kerfu Brasken", 1280, 720);
        // The icon of the game's menu entry.
        if (const auto icon = Texture::LoadResource("AppIcon/64")) Window::SetIcon(*icon);
        Devices::Open();
        Audio::OpenDevice();
        LaunchGame();
        RunUntilQuit();
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "kerfu-brasken: %s\n", exception.what());
        status = EXIT_FAILURE;
    }
    Engine::Shutdown();
    return status;
}
