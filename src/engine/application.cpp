/*
 * Holds whether the program is paused or about to quit, and passes changes on to the components of
 * the lasting and the current scene.
 */
#include "engine/application.h"

#include "engine/audio/audio.h"
#include "engine/base/preferences.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace kerfu {
namespace {

bool isPaused = false;
bool isQuitRequested = false;

void TellEveryComponent(const std::function<void(Component&)>& hook) {
    for (SceneObject* root : {&Scenes::SurvivorsRoot(), &Scenes::CurrentRoot()}) {
        for (Component* component : Lifecycle::InOrder(*root, Search::ActiveOnly)) {
            // The list was gathered beforehand, and an earlier hook may have deactivated this
            // object since.
            if (!component->Object()->IsActive()) continue;
            Lifecycle::Protected(*component, [&] { hook(*component); });
        }
    }
    // Saved after the hooks, so that preferences they set are included.
    Preferences::Save();
}

}  // namespace

bool Application::IsPaused() {
    return isPaused;
}

void Application::SetPaused(bool paused) {
    // Setting the same state again does nothing, so components hear of each change once.
    if (std::exchange(isPaused, paused) == paused) return;
    Audio::SetPaused(paused);
    TellEveryComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Application::RequestQuit() {
    isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return isQuitRequested;
}

void Application::NotifyQuit() {
    isQuitRequested = true;
    TellEveryComponent([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace kerfu
