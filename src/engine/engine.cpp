/*
 * Fixes the order of a frame and of the shutdown. Time and input advance first, then come the
 * fixed steps, the update and late phases and the canvases, so that each stage works on what the
 * earlier ones left. Pending destructions are carried out between the stages.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/base/preferences.h"
#include "engine/base/time.h"
#include "engine/base/workers.h"
#include "engine/canvas/canvas.h"
#include "engine/input/devices.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"

namespace kerfu {

void Engine::Simulate(float elapsed) {
    Time::BeginFrame(elapsed);
    Input::BeginFrame();
    Scenes::ApplyPendingLoad();

    // May run several times in a frame or not at all, while the input stays that of the frame:
    // code in the fixed phase can see one press twice or miss it.
    while (Time::NextFixedStep()) {
        Physics::BeginStep();
        Lifecycle::Run(UpdatePhase::Fixed);
        Physics::Step(Time::FixedStep());
        Routines::Resume(RoutinePhase::FixedStep);
        Lifecycle::DestroyPending();
    }
    Physics::Interpolate(Time::FixedStepFraction());

    Lifecycle::Run(UpdatePhase::Update);
    Routines::Resume(RoutinePhase::Update);
    Animator::UpdateAll();
    Lifecycle::DestroyPending();

    Lifecycle::Run(UpdatePhase::Late);
    Lifecycle::DestroyPending();
    Canvas::UpdateAll();

    Routines::Resume(RoutinePhase::EndOfFrame);
    Lifecycle::DestroyPending();
    Audio::Update();
}

bool Engine::Draw() {
    return Graphics::DrawFrame();
}

void Engine::Shutdown() {
    Application::NotifyQuit();
    // Unloading comes before the preferences are saved and while audio, graphics and window are
    // still open, so code that runs during it can use them.
    Scenes::UnloadAll();
    Routines::EndAll();
    Preferences::Save();
    Workers::WaitUntilIdle();
    Audio::Close();
    Devices::Close();
    Graphics::Close();
    Window::Close();
}

}  // namespace kerfu
