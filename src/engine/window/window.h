#pragma once

#include <string>

#include "engine/math/vector.h"

namespace kerfu {

class Texture;

/// The one window and its OpenGL ES 3 context. The default framebuffer has a depth buffer and no
/// multisampling, and alpha where that can't show on the desktop.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no
    /// GL.
    static void Open(const std::string& title, int width, int height);

    /// Makes sure that there is a context to draw with: without a window, an unseen one of the
    /// screen's size. False when the machine can't give one.
    static bool AcquireContext();
    static bool HasContext();
    static void Close();

    /// Shows what was drawn.
    static void Present();

    /// The picture that the desktop shows for the window, such as in its list of windows.
    static void SetIcon(const Texture& icon);

    /// Alt+Enter: between a window and the whole desktop.
    static void ToggleFullScreen();
    static bool IsFullScreen();
    static void Minimize();
    static void SetKeepAwake(bool keepAwake);

    /// Tells `Screen` the window's size in pixels.
    static void RefreshScreen();
    /// From the system's pointer coordinates to screen pixels.
    static Vec2 ToScreen(int x, int y);
};

}  // namespace kerfu
