#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/scene/call.h"

namespace kerfu {

/// A button that is on or off, and shows one of two objects accordingly.
class Toggle : public Control, public ClickHandler {
public:
    static void Declare(Fields<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// A change raises `onValueChanged`, as a click does.
    void SetOn(bool on);

    void OnEnable() override;
    void OnPointerClick(PointerRecord& pointer) override;
    void OnSubmit(SelectionEvent& event) override;

    Event<bool> onValueChanged;
    /// "onValueChanged" in resources. A call without an argument gets the new value.
    Calls calls;
    Handle<SceneObject> whenOn;
    Handle<SceneObject> whenOff;

private:
    void ShowValue();

    bool isOn = false;
};

}  // namespace kerfu
