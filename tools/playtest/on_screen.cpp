/*
 * Finds interface objects by path or by type and keeps those that a player could see. An object is
 * judged by a single point, its middle, which is also where the hit test is made. Only
 * FindClickable asks whether something covers that point; the lists of controls and labels may
 * include covered ones.
 */
#include "playtest/on_screen.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/scenes.h"
#include "engine/window/screen.h"

namespace kerfu::playtest {
namespace {

constexpr float VISIBLE_ALPHA = 0.05f;

bool IsOnScreen(Vec2 point) {
    return Rect::FromCorners({}, Screen::Size()).Contains(point);
}

/// Its middle is on the screen, and neither faded out nor clipped away. It may be covered.
bool IsVisible(const SceneObject& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    // ScreenCenter needs a canvas above the object, so this has to come before it.
    if (!canvas || !canvas->IsActiveAndEnabled() || object.WorldScale().x == 0) return false;
    const Vec2 point = ScreenCenter(object);
    float alpha = 1;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        // Fading multiplies up the parents: two groups at 0.2 make 0.04, which is hidden, though
        // either alone would show.
        if (const auto* group = above->Get<CanvasGroup>()) alpha *= group->alpha;
        if (!above->Get<ClipMask>()) continue;
        const auto local = canvas->ScreenToLocal(*above, point);
        // The middle must lie inside each mask on the way up, not just the nearest.
        if (!local || !UIRect::AreaOf(above).Contains(*local)) return false;
    }
    return alpha > VISIBLE_ALPHA && IsOnScreen(point);
}

/// A press at its middle reaches the object, a part of it, or the control that it is a part of.
bool IsUncovered(SceneObject& object) {
    SceneObject* hit = Canvas::HitTest(ScreenCenter(object));
    // Hitting nothing counts as uncovered.
    return !hit || hit->IsWithin(&object) || object.IsWithin(hit);
}

}  // namespace

Vec2 ScreenCenter(const SceneObject& object) {
    const Vec3 middle = object.TransformPoint({UIRect::AreaOf(&object).Center(), 0});
    return object.GetInParents<Canvas>()->WorldToScreen(middle);
}

std::vector<SceneObject*> ShownAtPath(const std::string& path) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Scenes::Roots()) {
        if (!root->IsActive()) continue;
        for (SceneObject* object : root->Descendants()) {
            // The added slashes make only whole names match: `Resume` finds `PauseScreen/Resume`
            // but not `AutoResume`.
            const bool matches = ("/" + object->Path()).ends_with("/" + path);
            if (matches && IsVisible(*object)) found.push_back(object);
        }
    }
    return found;
}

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
        // The first uncovered match stands until one with a Control replaces it; among several
        // with a Control, the last wins.
        if (IsUncovered(*object) && (!clickable || object->Get<Control>())) clickable = object;
    }
    return clickable;
}

std::vector<Label*> VisibleLabels() {
    std::vector<Label*> labels = Scenes::FindAll<Label>();
    std::erase_if(labels, [](const Label* label) {
        // The label's own colour is tested apart from the fading of its groups, and the two aren't
        // multiplied.
        const bool shows = label->IsActiveAndEnabled() && label->GetColor().a > VISIBLE_ALPHA;
        return !shows || label->Text().empty() || !IsVisible(*label->Object());
    });
    return labels;
}

}  // namespace kerfu::playtest
