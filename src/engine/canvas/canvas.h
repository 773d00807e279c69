#pragma once

#include <optional>
#include <span>

#include "engine/canvas/ui_element.h"
#include "engine/render/draw_source.h"

namespace kerfu {

class Camera;

/// The top of an interface: sizes itself to the screen, draws the objects below it in order, and
/// finds the one under a pointer. Screen points are pixels from the bottom left.
class Canvas : public UIElement, public DrawSource {
public:
    enum class Mode {
        /// On top of the finished picture. World units are screen pixels.
        Overlay,
        /// Fills the view of `camera`, so that nearer objects appear in front of it.
        Camera,
        /// An object in the world, sized by its own `UIRect`.
        World,
    };

    static void Declare(Fields<Canvas>& type);

    /// Brings every canvas and layout up to date. The engine does so once a frame.
    static void UpdateAll();
    /// The topmost object, on any canvas, that stops a pointer at that point.
    static SceneObject* HitTest(Vec2 screenPoint);
    /// The enabled canvases, bottom first.
    static std::span<Canvas* const> Enabled();

    /// Pixels to a canvas unit.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float factor);

    /// Null for an overlay.
    Camera* ViewCamera() const;
    Vec2 WorldToScreen(const Vec3& world) const;
    /// Where a screen point meets the plane of `object`, in that object's space.
    std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    std::optional<Submission> SubmitOverlay() override;
    std::optional<Submission> SubmitToCamera(const Camera& viewer) override;

    Mode mode = Mode::Overlay;
    /// The main camera when none is set.
    Handle<Camera> camera;
    float planeDistance = 1;
    /// Higher orders are drawn later.
    int order = 0;
    /// When set, the scale factor is the largest at which this size still fits.
    Vec2 referenceSize;

private:
    void FitToView();
    SceneObject* HitBelow(SceneObject& object, Vec2 screenPoint) const;
    std::optional<Submission> Paint();

    float scaleFactor = 1;
    DrawList drawList;
};

}  // namespace kerfu
