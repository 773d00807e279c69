#pragma once

#include <optional>

#include "engine/canvas/ui_element.h"
#include "engine/math/curve.h"

namespace kerfu {

/// Lays out a stretching middle between two square caps, along the bar's long axis.
class UICappedBar : public UIElement {
public:
    enum class Axis { Flexible, Horizontal, Vertical };

    static void Declare(Fields<UICappedBar>& type);

    void OnEnable() override { OnResized(); }
    void OnResized() override;

    Axis axis = Axis::Flexible;
    Handle<UIRect> cap1;
    Handle<UIRect> fill;
    Handle<UIRect> cap2;
};

/// Shows a value from 0 to 1 by how much of its parent its rectangle spans.
class UIProgressBar : public UIElement {
public:
    static void Declare(Fields<UIProgressBar>& type);

    float Value() const { return value; }
    void SetValue(float amount);

    void OnCreate() override { SetValue(value); }
    void OnFieldsAnimated() override { SetValue(value); }

    /// 0 along x, anything else along y.
    int axis = 0;
    /// Fills from the far end.
    bool reverse = false;
    /// Colours the graphic on its object from `colorGradient` by the value.
    bool useProgressGradient = false;
    std::optional<Gradient> colorGradient;

private:
    float value = 1;
};

}  // namespace kerfu
