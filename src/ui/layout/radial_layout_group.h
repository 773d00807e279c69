#pragma once

#include "engine/canvas/ui_element.h"

namespace kerfu {

/// Places its children clockwise around a circle, from the top.
class RadialLayoutGroup : public UIElement {
public:
    static void Declare(Fields<RadialLayoutGroup>& type);

    /// In degrees. Each child takes an equal share of the arc.
    float arc = 360;
    float offset = 0;
    /// Turns each child to point away from the middle.
    bool alignToDirection = false;

private:
    void OnUpdate() override;
};

/// Takes its object out of its parent's layout, and goes.
class IgnoreLayout : public Component {
private:
    void OnCreate() override;
};

}  // namespace kerfu
