#pragma once

#include "engine/canvas/events/pointer_input_module.h"

namespace kerfu {

/// Touches only, with no memory: each frame of a touch is a fresh press, lifting clicks whatever is
/// under the finger, and drags never start. Lists scroll through `ScrollElement` instead.
class MarlokTouchInputModule : public PointerInputModule {
public:
    static void Declare(Fields<MarlokTouchInputModule>& type);

    bool ShouldActivate() const override;
    void Deactivate() override { ClearSelection(); }
    void Process() override;

    bool forceModuleActive = false;
};

/// Scrolls the scroll view above it by the first touch, wherever that is, and flings it on release.
class ScrollElement : public Component {
public:
    static void Declare(Fields<ScrollElement>& type);

    float velocityScale = 10;

private:
    void OnUpdate() override;

    float lastY = 0;
};

/// Notes which touch holds its object.
class Touchable : public Component {
public:
    static void Declare(Fields<Touchable>& type);

    int touchID = 0;
};

}  // namespace kerfu
