#pragma once

#include "engine/math/rect.h"

namespace kerfu {

class Camera;
class Canvas;
class UIRect;

/// Conversions between the world, a canvas and the screen.
class RectTransformExtension {
public:
    /// Where the camera shows a world position, in the canvas's own space.
    static Vec3 WorldToCanvasPosition(const UIRect& canvasRect, const Camera& camera,
                                      const Vec3& position);

    /// In pixels from the TOP left of the screen.
    static Rect GetScreenRect(const UIRect& rect, const Canvas& canvas);
};

}  // namespace kerfu
