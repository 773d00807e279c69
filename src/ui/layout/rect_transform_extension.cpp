/*
 * Converts a world position to a point on a canvas by way of the camera's viewport, and a
 * rectangle's world corners to a screen rectangle.
 */
#include "ui/layout/rect_transform_extension.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"
#include "engine/window/screen.h"

namespace kerfu {

Vec3 RectTransformExtension::WorldToCanvasPosition(const UIRect& canvasRect, const Camera& camera,
                                                   const Vec3& position) {
    const Vec2 viewport = camera.WorldToViewportPoint(position);
    // With a pivot of 0.5 and a width of 800, a viewport x of 0.75 gives 0.25 * 800 = 200.
    return {(viewport - canvasRect.Pivot()) * canvasRect.SizeDelta(), 0};
}

Rect RectTransformExtension::GetScreenRect(const UIRect& rect, const Canvas& canvas) {
    const auto fromTop = [&](const Vec3& world) {
        const Vec2 point = canvas.WorldToScreen(world);
        // On a screen 1080 high, a y of 1000 from the bottom becomes 80 from the top.
        return Vec2(point.x, Screen::Size().y - point.y);
    };
    const auto corners = rect.WorldCorners();
    return Rect::FromCorners(fromTop(corners[1]), fromTop(corners[3]));
}

}  // namespace kerfu
