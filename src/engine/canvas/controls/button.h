#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/scene/call.h"

namespace kerfu {

/// Makes its authored calls, then raises `onClick`.
class Button : public Control, public ClickHandler {
public:
    static void Declare(Fields<Button>& type);

    /// Does nothing unless the button is interactable.
    void Click();

    void OnPointerClick(PointerRecord& pointer) override;
    void OnSubmit(SelectionEvent& event) override;

    Event<> onClick;
    /// "onClick" in resources.
    Calls calls;
};

}  // namespace kerfu
