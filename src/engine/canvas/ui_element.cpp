/*
 * Finds an element's rectangle and canvas through the scene on each call, so a changed hierarchy
 * needs no notice here.
 */
#include "engine/canvas/ui_element.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"

namespace kerfu {

Rect UIElement::Area() const {
    return UIRect::AreaOf(Object());
}

UIRect& UIElement::Rectangle() const {
    return UIRect::Of(*Object());
}

Canvas* UIElement::FindCanvas() const {
    return Object()->GetInParents<Canvas>();
}

}  // namespace kerfu
