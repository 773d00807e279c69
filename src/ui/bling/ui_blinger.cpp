/*
 * Keeps one renderer for each kind of icon on a canvas that it builds at first use. AddBlingType
 * must register a kind before Bling can emit it; Bling turns screen pixels into fractions and
 * passes the emission on. OnLateUpdate drives all the renderers, which do not advance on their
 * own.
 */
#include "ui/bling/ui_blinger.h"

#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/window/screen.h"
#include "ui/layout/marlok_canvas_scaler.h"

namespace kerfu {
namespace {

const Vec2 REFERENCE_RESOLUTION(640, 360);

}  // namespace

KERFU_COMPONENT(UIBlinger);

UIBlinger& UIBlinger::Instance() {
    static Handle<UIBlinger> instance;
    if (!instance) {
        SceneObject* object = SceneObject::Create("UIBlingerCanvas");
        Scenes::KeepAcrossLoads(object);
        object->Add<Canvas>()->order = 1;
        object->Add<MarlokCanvasScaler>()->referenceResolution = REFERENCE_RESOLUTION;
        instance = object->Add<UIBlinger>();
    }
    return *instance;
}

void UIBlinger::AddBlingType(const std::string& id, std::shared_ptr<Sprite> sprite,
                             BlingParams blingParams) {
    UIBlinger& self = Instance();
    // The first sprite and parameters given for an id stay; later ones are dropped.
    if (self.blingTypes.contains(id)) return;
    auto* renderer = SceneObject::Create(id, self.Object())->Add<UIBlingRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->blingParams = std::move(blingParams);
    self.blingTypes[id] = renderer;
}

RoutineHandle UIBlinger::Bling(int amount, const std::string& id, Vec2 screenPos,
                               Vec2 screenTargetPos, std::function<void()> onComplete,
                               const std::optional<BlingParams>& customBlingParams) {
    // An id that was never added makes at() throw.
    UIBlingRenderer& renderer = *Instance().blingTypes.at(id);
    const Vec2 screen = Screen::Size();
    // On a 1280 by 720 screen the pixel (640, 180) becomes (0.5, 0.25), with an aspect of about
    // 1.78. Custom parameters replace the kind's own as a whole; they are not merged field by
    // field.
    return renderer.Bling({amount, screenPos / screen, screenTargetPos / screen,
                           screen.x / screen.y, customBlingParams.value_or(renderer.blingParams),
                           std::move(onComplete)});
}

void UIBlinger::OnLateUpdate() {
    for (const auto& [id, renderer] : blingTypes) renderer->Process(Time::Delta());
}

}  // namespace kerfu
