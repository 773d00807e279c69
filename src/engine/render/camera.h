#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/registry.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kerfu {

class RenderTarget;

/// Looks along its object's forward axis. Its arithmetic needs no graphics device. Screen points
/// are pixels from the bottom left, viewport points run from 0 to 1 over the camera's own picture,
/// and the z of both is the distance in front of the camera.
class Camera : public Component, public Registered<Camera> {
public:
    enum class Clear {
        Sky,  ///< to the background colour when the scene has no sky
        Color,
        Depth,  ///< draws over what earlier cameras drew
    };

    static void Declare(Fields<Camera>& type);

    /// The enabled camera of the lowest order that draws to the screen; null when there is none.
    static Camera* Main();

    /// Draws into `target` now, also while disabled. Nothing happens without a graphics device.
    void Render();

    Rect PixelRect() const;
    void SetPixelRect(const Rect& pixels);
    float Aspect() const;
    bool SeesLayer(int layer) const { return layers.Contains(layer); }
    /// The height of what it sees at that distance.
    float ViewHeightAt(float distance) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    /// Half the height of what an orthographic camera sees.
    float orthographicSize = 5;
    Clear clear = Clear::Sky;
    Color backgroundColor = Color::Black();
    LayerMask layers = LayerMask::All();
    /// Cameras of higher orders draw later.
    int order = 0;
    /// Its share of the screen or of the target.
    Rect viewport{0, 0, 1, 1};
    /// Null draws to the screen.
    std::shared_ptr<RenderTarget> target;

private:
    Vec2 SurfaceSize() const;
    Vec2 ViewSizeAt(float distance) const;
};

}  // namespace kerfu
