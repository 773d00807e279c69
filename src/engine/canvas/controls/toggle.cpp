/*
 * Flips a stored state on a click or a submit. Both go through SetOn, which shows the change
 * before it tells anyone.
 */
#include "engine/canvas/controls/toggle.h"

#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(Toggle);

void Toggle::Declare(Fields<Toggle>& type) {
    type.Extends<Control>()
        .Field("isOn", &Toggle::isOn)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Field("onValueChanged", &Toggle::calls)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    ShowValue();
    for (Call call : Calls(calls)) {
        // An empty argument is filled in on the loop's own copy, so the stored call stays empty
        // and takes the new value next time too.
        if (std::holds_alternative<std::monostate>(call.argument)) call.argument = on;
        call.Invoke();
    }
    onValueChanged.Raise(on);
}

void Toggle::ShowValue() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::OnPointerClick(PointerRecord& pointer) {
    if (Accepts(pointer)) SetOn(!isOn);
}

void Toggle::OnSubmit(SelectionEvent&) {
    Spring();
    if (IsInteractable()) SetOn(!isOn);
}

}  // namespace kerfu
