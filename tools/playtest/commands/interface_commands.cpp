#include <fmt/core.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/input/devices.h"
#include "engine/scene/scenes.h"
#include "engine/window/screen.h"
#include "playtest/command.h"
#include "playtest/gestures.h"

namespace kerfu::playtest {
namespace {

/// Seconds that a click waits for its target to spring in, as a player would.
constexpr float APPEARANCE_TIME = 1;
constexpr float VISIBLE_ALPHA = 0.05f;

bool IsOnScreen(Vec2 point) {
    return Rect::FromCorners({}, Screen::Size()).Contains(point);
}

Vec2 ScreenCenter(const SceneObject& object) {
    const Vec3 middle = object.TransformPoint({UIRect::AreaOf(&object).Center(), 0});
    return object.GetInParents<Canvas>()->WorldToScreen(middle);
}

/// Its middle is on the screen, and neither faded out nor clipped away. It may be covered.
bool IsVisible(const SceneObject& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled() || object.WorldScale().x == 0) return false;
    const Vec2 point = ScreenCenter(object);
    float alpha = 1;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>()) alpha *= group->alpha;
        if (!above->Get<ClipMask>()) continue;
        const auto local = canvas->ScreenToLocal(*above, point);
        if (!local || !UIRect::AreaOf(above).Contains(*local)) return false;
    }
    return alpha > VISIBLE_ALPHA && IsOnScreen(point);
}

/// A press at its middle reaches the object, a part of it, or the control that it is a part of.
bool IsUncovered(SceneObject& object) {
    SceneObject* hit = Canvas::HitTest(ScreenCenter(object));
    return !hit || hit->IsWithin(&object) || object.IsWithin(hit);
}

std::vector<SceneObject*> ShownAtPath(const std::string& path) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Scenes::Roots()) {
        if (!root->IsActive()) continue;
        for (SceneObject* object : root->Descendants()) {
            const bool matches = ("/" + object->Path()).ends_with("/" + path);
            if (matches && IsVisible(*object)) found.push_back(object);
        }
    }
    return found;
}

Vec2 FromTopLeft(float x, float y) {
    return {x, Screen::Size().y - y};
}

const Command CLICK("click", [](Session& session, const Arguments& arguments) {
    Click(session, arguments.Rest(0));
});

const Command DRAG("drag", [](Session& session, const Arguments& arguments) {
    Drag(session, FromTopLeft(arguments.Number(0), arguments.Number(1)),
         FromTopLeft(arguments.Number(2), arguments.Number(3)), arguments.Number(4));
});

const Command KEY("key", [](Session& session, const Arguments& arguments) {
    const Key key = Devices::KeyNamed(arguments.Rest(0));
    if (key == Key::None) throw Failure(fmt::format("there is no key \"{}\"", arguments.Rest(0)));
    PressKey(session, key);
});

const Command UI("ui", [](Session&, const Arguments&) {
    Json report = {
        {"buttons", Json::array()}, {"texts", Json::array()}, {"overflowing", Json::array()}};
    for (const Control* control : PressableControls()) {
        report["buttons"].push_back(control->Object()->Path());
    }
    for (Label* label : Scenes::FindAll<Label>()) {
        const bool shows = label->IsActiveAndEnabled() && label->GetColor().a > VISIBLE_ALPHA;
        if (!shows || label->Text().empty() || !IsVisible(*label->Object())) continue;
        report["texts"].push_back(label->Text());
        if (!label->Fits()) report["overflowing"].push_back(label->Object()->Path());
    }
    Print(report);
});

}  // namespace

std::vector<Control*> PressableControls() {
    std::vector<Control*> controls = Scenes::FindAll<Control>();
    std::erase_if(controls, [](const Control* control) {
        return !control->CanBePressed() || !IsVisible(*control->Object());
    });
    return controls;
}

SceneObject* FindClickable(const std::string& path) {
    SceneObject* clickable = nullptr;
    for (SceneObject* object : ShownAtPath(path)) {
        if (IsUncovered(*object) && (!clickable || object->Get<Control>())) clickable = object;
    }
    return clickable;
}

void Click(Session& session, const std::string& path) {
    if (!session.WaitUntil([&] { return FindClickable(path) != nullptr; }, APPEARANCE_TIME)) {
        const std::vector<SceneObject*> shown = ShownAtPath(path);
        if (shown.empty()) throw Failure(fmt::format("\"{}\" is not shown", path));
        throw Failure(fmt::format("\"{}\" is covered by \"{}\"", path,
                                  Canvas::HitTest(ScreenCenter(*shown.front()))->Path()));
    }
    Tap(session, ScreenCenter(*FindClickable(path)));
}

}  // namespace kerfu::playtest
