#pragma once

#include <vector>

#include "engine/canvas/ui_element.h"

namespace kerfu {

/// Base of the components that place or size rectangles. One runs only after something that it
/// depends on has changed, at most a few times in that frame.
class LayoutDriver : public UIElement {
public:
    /// Asks the drivers on `object`, which may be null, to run again before the next picture.
    static void MarkDirty(SceneObject* object);
    static void ArrangeDirty();

    /// The active children that no `LayoutElement` keeps out of layouts.
    static std::vector<SceneObject*> ArrangedChildren(const SceneObject& parent);

    void OnEnable() override { MarkDirty(Object()); }
    void OnResized() override { MarkDirty(Object()); }
    void OnChildrenChanged() override { MarkDirty(Object()); }
    void OnFieldsAnimated() override { MarkDirty(Object()); }

protected:
    virtual void Arrange() = 0;

private:
    bool dirty = false;
};

/// Tells a row or column how much room its object wants. Negative values leave it to the object.
class LayoutElement : public Component {
public:
    static void Declare(Fields<LayoutElement>& type);

    /// Call it after changing a field.
    void Changed() { LayoutDriver::MarkDirty(Object()->Parent()); }

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    void OnFieldsAnimated() override { Changed(); }

    bool ignoreLayout = false;
    Vec2 minSize{-1};
    Vec2 preferredSize{-1};
    /// Its share of the room that is left over.
    Vec2 flexibleSize{-1};
    /// Of several elements on one object, the highest counts.
    int priority = 1;
};

}  // namespace kerfu
