/*
 * Sizes canvases to their views, finds the object under a screen point and paints each canvas into
 * its own draw list. Enabled canvases stand in one shared list, sorted bottom first when `Enabled`
 * is called; hit tests go through it backwards, so that the topmost object wins. Both the update
 * of each frame and `Paint` fit the canvas and arrange dirty layouts before its sizes are used.
 */
#include "engine/canvas/canvas.h"

#include <ranges>

#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/canvas/layout/layout_driver.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/window/screen.h"

namespace kerfu {
namespace {

// Above zero, since `FitToView` divides by the factor and a view without size would give a ratio
// of 0.
constexpr float MIN_SCALE_FACTOR = 1.0f / 16;

std::vector<Canvas*> enabledCanvases;

}  // namespace

KERFU_COMPONENT(Canvas);

void Canvas::Declare(Fields<Canvas>& type) {
    type.Order(-1090)
        .Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("order", &Canvas::order)
        .Field("referenceSize", &Canvas::referenceSize);
}

void Canvas::OnEnable() {
    enabledCanvases.push_back(this);
    FitToView();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

std::span<Canvas* const> Canvas::Enabled() {
    const auto depth = [](const Canvas* canvas) {
        // False sorts before true, so an overlay of order 0 still comes after a camera canvas of
        // order 9.
        return std::pair(canvas->mode == Mode::Overlay, canvas->order);
    };
    // Mode and order are public fields that can change at any time, so the order is checked on
    // each call. The stable sort leaves canvases with equal keys in the order they had.
    if (!std::ranges::is_sorted(enabledCanvases, {}, depth)) {
        std::ranges::stable_sort(enabledCanvases, {}, depth);
    }
    return enabledCanvases;
}

void Canvas::UpdateAll() {
    for (size_t i = 0; i < enabledCanvases.size(); ++i) enabledCanvases[i]->FitToView();
    LayoutDriver::ArrangeDirty();
}

void Canvas::SetScaleFactor(float factor) {
    factor = std::max(factor, MIN_SCALE_FACTOR);
    // Outside `World` mode, a canvas with a reference size works out its factor again here, which
    // replaces the one given.
    if (std::exchange(scaleFactor, factor) != factor) FitToView();
}

Camera* Canvas::ViewCamera() const {
    if (mode == Mode::Overlay) return nullptr;
    return camera ? camera.Get() : Camera::Main();
}

void Canvas::FitToView() {
    if (mode == Mode::World) return;
    const Camera* viewer = ViewCamera();
    const Vec2 pixels = viewer ? viewer->PixelRect().Size() : Screen::Size();
    if (referenceSize.x > 0 && referenceSize.y > 0) {
        const Vec2 ratio = pixels / referenceSize;
        // A view of 1920 by 1080 with a reference of 1280 by 800 gives ratios of 1.5 and 1.35. The
        // smaller wins, and the canvas becomes about 1422 by 800 units.
        scaleFactor = std::max(std::min(ratio.x, ratio.y), MIN_SCALE_FACTOR);
    }
    if (UIRect& rect = Rectangle(); rect.Size() != pixels / scaleFactor) {
        rect.SetAnchor(Anchor::Center);
        rect.SetSizeDelta(pixels / scaleFactor);
    }
    // Also reached in `Camera` mode when there is no camera to be found; the canvas is then laid
    // out in pixels like an overlay.
    if (!viewer) {
        Object()->SetPose({pixels / 2.0f, 0}, Quat());
        Object()->SetLocalScale(Vec3(scaleFactor));
        return;
    }
    const Vec3 middle = viewer->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    const float height = viewer->ViewHeightAt(planeDistance);
    Object()->SetPose(middle, viewer->Object()->Rotation());
    // World height per pixel times pixels per unit: a view 10 high over 1000 pixels at factor 2
    // makes a canvas unit 0.02 in the world.
    Object()->SetLocalScale(Vec3(height * scaleFactor / std::max(pixels.y, 1.0f)));
}

Vec2 Canvas::WorldToScreen(const Vec3& world) const {
    const Camera* viewer = ViewCamera();
    return viewer ? viewer->WorldToScreenPoint(world) : world;
}

// Takes the line through the screen point into the object's space, where its plane is z = 0. With
// the origin at z = 4 and a direction of -2, the plane is met at distance 2. There is no answer
// for an object scaled flat, a line parallel to the plane, or a plane behind the camera.
std::optional<Vec2> Canvas::ScreenToLocal(const SceneObject& object, Vec2 screenPoint) const {
    const Mat3 axes(object.WorldMatrix());
    if (glm::determinant(axes) == 0) return std::nullopt;
    const Camera* viewer = ViewCamera();
    const auto atDepth = [&](float depth) {
        return viewer ? viewer->ScreenToWorldPoint({screenPoint, depth}) : Vec3(screenPoint, depth);
    };
    const Mat3 toLocal = glm::inverse(axes);
    const Vec3 origin = toLocal * (atDepth(0) - object.Position());
    const Vec3 direction = toLocal * (atDepth(1) - atDepth(0));
    if (direction.z == 0) return std::nullopt;
    const float distance = -origin.z / direction.z;
    if (viewer && distance < 0) return std::nullopt;
    return origin + direction * distance;
}

SceneObject* Canvas::HitTest(Vec2 screenPoint) {
    for (const Canvas* canvas : Enabled() | std::views::reverse) {
        if (SceneObject* hit = canvas->HitBelow(*canvas->Object(), screenPoint)) return hit;
    }
    return nullptr;
}

SceneObject* Canvas::HitBelow(SceneObject& object, Vec2 screenPoint) const {
    bool catches = false;
    bool clips = false;
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const UIElement*>(component.get());
        if (!element || !element->IsActiveAndEnabled()) continue;
        // Refusing a pointer even inside the area shuts out the whole branch, as a group with
        // `blocksPointer` off does. Refusing it only outside makes the element a clip, as with
        // `ClipMask`.
        if (!element->AdmitsPointer(true)) return nullptr;
        clips |= !element->AdmitsPointer(false);
        catches |= element->CatchesPointer();
    }
    // The point is projected only when the object itself catches or clips; a plain container just
    // passes the search on.
    const auto point = catches || clips ? ScreenToLocal(object, screenPoint) : std::nullopt;
    const bool inside = point && UIRect::AreaOf(&object).Contains(*point);
    if (clips && !inside) return nullptr;
    // Last child first, and the object itself after them all, the reverse of drawing. Children may
    // lie outside their parent's area and still be hit, unless the parent clips.
    for (SceneObject* child : object.Children() | std::views::reverse) {
        if (!child->IsActive()) continue;
        if (SceneObject* hit = HitBelow(*child, screenPoint)) return hit;
    }
    return catches && inside ? &object : nullptr;
}

std::optional<DrawSource::Submission> Canvas::SubmitOverlay() {
    return IsActiveAndEnabled() && mode == Mode::Overlay ? Paint() : std::nullopt;
}

std::optional<DrawSource::Submission> Canvas::SubmitToCamera(const Camera& viewer) {
    if (!IsActiveAndEnabled() || mode == Mode::Overlay) return std::nullopt;
    const bool seen =
        mode == Mode::World ? viewer.SeesLayer(Object()->Layer()) : &viewer == ViewCamera();
    return seen ? Paint() : std::nullopt;
}

std::optional<DrawSource::Submission> Canvas::Paint() {
    // A camera may have been given a target of another size since the frame was laid out.
    FitToView();
    LayoutDriver::ArrangeDirty();
    CanvasPainter(drawList).Paint(*Object());
    if (drawList.batches.empty()) return std::nullopt;
    // Points to the canvas's own list, which the next `Paint` uses again.
    return Submission{&drawList, Object()->WorldMatrix(), order};
}

}  // namespace kerfu
