#pragma once

#include <memory>

namespace kerfu {

class Camera;
class Texture;

/// Draws the scene. Until it has a device every call here does nothing, and the game runs on.
class Graphics {
public:
    struct Stats {
        int triangles = 0;
        int drawCalls = 0;
    };

    /// Call with an OpenGL ES 3 context current, and Stop() before that context goes.
    static void Start();
    static void Stop();

    /// Draws every enabled camera, then the overlays.
    static void DrawFrame();
    static void DrawToTarget(Camera& camera);
    /// The frame just drawn, before it is presented.
    static std::shared_ptr<Texture> ReadScreen();

    /// Of the last frame.
    static Stats LastStats();
};

} // namespace kerfu
