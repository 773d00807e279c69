/*
 * Converts between world, viewport and screen points, and builds the matrices for drawing. The
 * sizes build on one another: SurfaceSize gives PixelRect, that gives Aspect, and with
 * ViewHeightAt that gives the ViewSizeAt which the point conversions share. Nothing is cached, so
 * a changed field or window size counts at the next call.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/graphics.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/window/screen.h"

namespace kerfu {

KERFU_COMPONENT(Camera);

void Camera::Declare(Fields<Camera>& type) {
    type.Order(-1000)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("layers", &Camera::layers)
        .Field("order", &Camera::order)
        .Field("viewport", &Camera::viewport);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : All()) {
        // Of cameras with equal order, the first one met stays.
        if (!camera->target && (!main || camera->order < main->order)) main = camera;
    }
    return main;
}

void Camera::Render() {
    Graphics::DrawToTarget(*this);
}

// Rounds the corners, not the size, so that neighbouring viewports meet: split at 0.3 of 101
// pixels, both put the edge at 30.
Rect Camera::PixelRect() const {
    const Vec2 size = SurfaceSize();
    return Rect::FromCorners(glm::round(viewport.Min() * size), glm::round(viewport.Max() * size));
}

// Stored as a share of the surface, so the rectangle in pixels changes when the surface is
// resized.
void Camera::SetPixelRect(const Rect& pixels) {
    viewport = Rect::FromCorners(pixels.Min() / SurfaceSize(), pixels.Max() / SurfaceSize());
}

float Camera::Aspect() const {
    // At least one pixel each way, so an empty picture doesn't divide by zero.
    const Vec2 size = glm::max(PixelRect().Size(), 1.0f);
    return size.x / size.y;
}

// With 60 degrees at distance 10 this is 2 * 10 * tan(30°), about 11.5. An orthographic camera
// ignores the distance.
float Camera::ViewHeightAt(float distance) const {
    return 2 *
           (orthographic ? orthographicSize : distance * std::tan(fieldOfView * DEG_TO_RAD / 2));
}

Mat4 Camera::ViewMatrix() const {
    // The translation applies first, then the inverse rotation. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::inverse(Object()->Rotation())),
                          -Object()->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic) {
        return glm::perspectiveLH_NO(fieldOfView * DEG_TO_RAD, Aspect(), nearClip, farClip);
    }
    const Vec2 half = ViewSizeAt(0) / 2.0f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 seen = MultiplyPoint(ViewMatrix(), world);
    const Vec2 size = ViewSizeAt(seen.z);
    // At distance 0 a perspective view has no height, and the point goes to the middle. Behind
    // such a camera the size is negative and mirrors x and y, so callers must look at the sign of
    // z.
    return {size.y == 0 ? Vec2(0.5f) : Vec2(seen) / size + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

// Undoes WorldToViewportPoint, with z as the distance along the forward axis.
Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Vec3 seen((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
    return Object()->Position() + Object()->Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorldPoint(
        {(Vec2(point) - pixels.Min()) / glm::max(pixels.Size(), 1.0f), point.z});
}

Vec2 Camera::SurfaceSize() const {
    return target ? Vec2(target->width, target->height) : Vec2(Screen::Width(), Screen::Height());
}

Vec2 Camera::ViewSizeAt(float distance) const {
    return Vec2(Aspect(), 1) * ViewHeightAt(distance);
}

}  // namespace kerfu
