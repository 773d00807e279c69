#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Camera;

/// Keeps the sky of the current theme. As a component it is a tool for making skies: it takes one
/// picture with each camera below it.
class SkyboxRenderer : public Component {
public:
    static void Declare(Fields<SkyboxRenderer>& type);

    // A theme of -1 is the current one.

    /// Makes the sky the scene's, and loads it unless one is loaded or on its way.
    static void ApplySkybox(int theme, bool loadAsync);
    static void LoadFromResources(int theme, bool loadAsync, std::function<void()> onLoaded);
    static void Unload(int exceptTheme);

    void Render();

    void OnCreate() override;
    void OnUpdate() override;

    /// Saves each picture as SkyTextures/<camera's name>.png in the data folder.
    bool writeToDisk = false;
    int faceWidth = 1024;
    int faceHeight = 1024;
    /// Seconds for the scene to settle before the pictures are taken.
    float yieldTime = 1;

private:
    std::vector<Handle<Camera>> cameras;
    bool rendered = false;
    float startTime = 0;
};

}  // namespace kerfu
