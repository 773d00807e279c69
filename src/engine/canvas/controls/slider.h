#pragma once

#include "engine/canvas/controls/control.h"

namespace kerfu {

class UIRect;

/// Picks a number by a press or drag along its area, or by moves along it.
class Slider : public Control, public DragHandler {
public:
    static void Declare(Fields<Slider>& type);

    Slider() { bounce = 0; }

    float Value() const { return value; }
    /// Clamps and rounds. A change raises `onValueChanged`.
    void SetValue(float newValue);

    void OnEnable() override;
    void OnPointerDown(PointerRecord& pointer) override;
    void OnPotentialDrag(PointerRecord& pointer) override { pointer.useDragThreshold = false; }
    void OnDrag(PointerRecord& pointer) override;
    void OnMove(MoveEvent& event) override;

    Event<float> onValueChanged;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    /// Their anchors follow the value, within their parents.
    Handle<UIRect> fill;
    Handle<UIRect> handle;

private:
    void ShowValue();

    float value = 0;
};

}  // namespace kerfu
