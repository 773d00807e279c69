#pragma once

#include <memory>

namespace kerfu {

class Camera;
class Texture;

/// Draws the scene. It takes a graphics device when first asked to draw; on a machine without one
/// nothing is drawn, and the game runs on.
class Graphics {
public:
    struct Stats {
        int triangles = 0;
        int drawCalls = 0;
    };

    /// Draws every enabled camera, then the overlays. False without a device.
    static bool DrawFrame();
    static void DrawToTarget(Camera& camera);
    /// The frame just drawn, before it is presented.
    static std::shared_ptr<Texture> ReadScreen();

    /// Of the last frame.
    static Stats LastStats();
    /// Waits until the device has done all it was told, for measuring.
    static void Finish();

    /// For a picture whose screen is done for the rest of the scene: its device copy goes at the
    /// end of the first of the next three frames that doesn't draw it, not seconds later.
    static void LetGoOnceUnseen(Texture& picture);

    /// Call before the window closes.
    static void Close();
};

}  // namespace kerfu
