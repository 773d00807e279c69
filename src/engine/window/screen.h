#pragma once

#include "engine/math/rect.h"

namespace kerfu {

/// The surface that the game lays out and draws on, in pixels. It exists with or without a window.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return Vec2(width, height); }
    static void SetSize(int newWidth, int newHeight) {
        width = std::max(newWidth, 1);
        height = std::max(newHeight, 1);
    }

    /// The part that no notch or rounded corner hides.
    static Rect SafeArea() {
        return Rect::FromCorners({unsafeMargins.x, unsafeMargins.z},
                                 Size() - Vec2(unsafeMargins.y, unsafeMargins.w));
    }

    /// Left, right, bottom, top.
    static inline Vec4 unsafeMargins;

    /// Dots per inch; 0 when unknown.
    static inline float dpi = 0;

private:
    static inline int width = 1280;
    static inline int height = 720;
};

}  // namespace kerfu
