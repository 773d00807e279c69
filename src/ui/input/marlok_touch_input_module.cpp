/*
 * Passes finger touches to the canvas and scrolls lists from the same touches by a separate path.
 * The module's Process handles every finger in full within one frame, while ScrollElement reads
 * the input itself and drives a scroll view directly, whether or not the module is active. Both go
 * by IsPointing, so they agree on which touches count.
 */
#include "ui/input/marlok_touch_input_module.h"

#include "engine/canvas/controls/scroll_view.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/window/screen.h"

namespace kerfu {
namespace {

/// The mouse has the standalone module, and steering never presses anything.
bool IsPointing(const Touch& touch) {
    return touch.source == Touch::Source::Finger;
}

}  // namespace

KERFU_COMPONENT(MarlokTouchInputModule);
KERFU_COMPONENT(ScrollElement);
KERFU_COMPONENT(Touchable);

void MarlokTouchInputModule::Declare(Fields<MarlokTouchInputModule>& type) {
    type.Field("forceModuleActive", &MarlokTouchInputModule::forceModuleActive);
}

bool MarlokTouchInputModule::ShouldActivate() const {
    const auto isDown = [](const Touch& touch) {
        // A finger that is just lifting doesn't wake the module, but Process still handles its
        // release if the module is running.
        return IsPointing(touch) && touch.phase != Touch::Phase::Ended;
    };
    return IsActiveAndEnabled() &&
           (forceModuleActive || std::ranges::any_of(Input::Touches(), isDown));
}

void MarlokTouchInputModule::Process() {
    for (const Touch& touch : Input::Touches()) {
        if (!IsPointing(touch)) continue;
        Pointer pointer = FetchTouch(touch);
        // The press comes before the release even in the lifting frame, so the release has a press
        // to complete. Ending the hover and clearing the selection leave nothing for the next
        // frame.
        Press(pointer.record, true);
        if (pointer.released) Release(pointer.record);
        Hover(pointer.record, nullptr);
        ClearSelection();
    }
}

void Touchable::Declare(Fields<Touchable>& type) {
    type.Field("touchID", &Touchable::touchID);
}

void ScrollElement::Declare(Fields<ScrollElement>& type) {
    type.Field("velocityScale", &ScrollElement::velocityScale);
}

void ScrollElement::OnUpdate() {
    const auto touch = std::ranges::find_if(Input::Touches(), IsPointing);
    if (touch == Input::Touches().end()) return;
    // The height is stored before any return. If the last touch ended at 300 and a new one begins
    // at 800, the jump of 500 is dropped by the check for Began, and a move to 810 then gives 10.
    const float rise = touch->position.y - std::exchange(lastY, touch->position.y);
    auto* view = Object()->GetInParents<ScrollView>();
    if (!view || touch->phase == Touch::Phase::Began) return;
    if (touch->phase == Touch::Phase::Ended) {
        view->velocity = {0, rise * velocityScale};
    } else {
        // A rise of a tenth of the screen's height lowers the normalized position by 0.1, however
        // long the list is.
        view->SetNormalizedPosition(1, view->NormalizedPosition().y - rise / Screen::Size().y);
    }
}

}  // namespace kerfu
