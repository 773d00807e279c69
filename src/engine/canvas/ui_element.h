#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace kerfu {

class Canvas;
class CanvasPainter;
class UIRect;

/// Base of the components that take part in a canvas's layout, drawing or hit-testing.
class UIElement : public Component {
public:
    /// The object's rectangle in its own space. Without a `UIRect` it covers its parent.
    Rect Area() const;
    /// The object's `UIRect`; one that covers the parent is added when there is none.
    UIRect& Rectangle() const;
    Canvas* FindCanvas() const;

    virtual void OnResized() {}

    /// Changes how this object and all below it are drawn.
    virtual void Prepare(CanvasPainter&) {}
    virtual void Draw(CanvasPainter&) {}

    /// Whether a pointer inside the area stops here.
    virtual bool CatchesPointer() const { return false; }
    /// Whether a pointer can reach this object and all below it.
    virtual bool AdmitsPointer(bool /*insideArea*/) const { return true; }
};

}  // namespace kerfu
