/*
 * Fits canvases and objects to the screen's size and shape. MarlokCanvasScaler sets its canvas's
 * scale from the screen's area each frame, while AspectRatioScaler maps the aspect ratio to a
 * value only when the size changes and hands it to Apply.
 */
#include "ui/layout/marlok_canvas_scaler.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/aspect_fitter.h"
#include "engine/scene/fields.h"
#include "engine/window/screen.h"

namespace kerfu {
namespace {

constexpr float NARROWEST = 1.333f;
constexpr float WIDEST = 2.333f;

}  // namespace

KERFU_COMPONENT(MarlokCanvasScaler);
KERFU_COMPONENT(AspectRatioScaler);
KERFU_COMPONENT(AspectRatioFitterScaler);

void MarlokCanvasScaler::Declare(Fields<MarlokCanvasScaler>& type) {
    // Right after the canvas, so that everything below wakes at its final size.
    type.Order(-1080).Field("referenceResolution", &MarlokCanvasScaler::referenceResolution);
}

float MarlokCanvasScaler::ScaleFor(Vec2 screen, Vec2 reference) {
    // A reference without an area can't be divided by, so the canvas keeps a scale of 1.
    if (reference.x <= 0 || reference.y <= 0) return 1;
    // The root of the area ratio weighs width and height alike. For 1366 by 768 against 1280 by
    // 720 it is about 1.067, which rounds to 1 in quarters; below 1 the steps are eighths.
    const float scale = std::sqrt(screen.x * screen.y / (reference.x * reference.y));
    const float steps = scale < 1 ? 8 : 4;
    return static_cast<float>(RoundToInt(scale * steps)) / steps;
}

void MarlokCanvasScaler::OnUpdate() {
    Canvas& canvas = *Object()->Require<Canvas>();
    // A canvas in the world keeps its own scale factor.
    if (canvas.mode == Canvas::Mode::World) return;
    canvas.SetScaleFactor(ScaleFor(Screen::Size(), referenceResolution));
}

void AspectRatioScaler::Declare(Fields<AspectRatioScaler>& type) {
    type.Field("minimumScale", &AspectRatioScaler::minimumScale)
        .Field("maximumScale", &AspectRatioScaler::maximumScale);
}

void AspectRatioScaler::OnUpdate() {
    // `res` takes the new size while the old one is compared, so the work below runs once per
    // change.
    if (std::exchange(res, Screen::Size()) == Screen::Size()) return;
    // A ratio of 1.833 lies halfway between the limits, so scales of 1 and 1.2 give 1.1.
    Apply(Lerp(minimumScale, maximumScale, InverseLerp(NARROWEST, WIDEST, res.x / res.y)));
}

void AspectRatioFitterScaler::Apply(float scale) {
    // With a fitter the value is used as its aspect ratio; otherwise it scales the object in x and
    // y.
    if (auto* fitter = Object()->Get<AspectFitter>()) {
        fitter->SetRatio(scale);
    } else {
        Object()->SetLocalScale({scale, scale, 1});
    }
}

}  // namespace kerfu
