/*
 * Turns an accepted pointer click or a submit into `Click`, which runs the authored calls before
 * the event.
 */
#include "engine/canvas/controls/button.h"

#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(Button);

void Button::Declare(Fields<Button>& type) {
    type.Extends<Control>().Field("onClick", &Button::calls).Method("Click", &Button::Click);
}

void Button::Click() {
    if (!IsInteractable()) return;
    Invoke(calls);
    onClick.Raise();
}

void Button::OnPointerClick(PointerRecord& pointer) {
    if (Accepts(pointer)) Click();
}

void Button::OnSubmit(SelectionEvent&) {
    // A submit has no press and release to start the bounce.
    Spring();
    Click();
}

}  // namespace kerfu
