#pragma once

#include "engine/scene/scenes.h"

namespace kerfu {

class Animator;

/// Brings the game up behind the splash animation, and lets the next scene in when both are done.
class Splash : public Component {
public:
    static void Declare(Fields<Splash>& type);

    void StartAnimation();
    /// The animation calls this at its end.
    void LoadNextScene();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine StartUp();

    int nextScene = 1;
    bool animComplete = false;
    std::shared_ptr<SceneLoad> sceneLoad;
    Handle<Animator> animator;
};

}  // namespace kerfu
