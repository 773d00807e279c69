/*
 * Applies a group's fade and a mask's clipping to the painter's state as their objects are
 * prepared for drawing.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(CanvasGroup);
KERFU_COMPONENT(ClipMask);

void CanvasGroup::Declare(Fields<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksPointer", &CanvasGroup::blocksPointer);
}

void CanvasGroup::Prepare(CanvasPainter& painter) {
    // Multiplied into what is there: 0.5 on top of 0.5 gives 0.25.
    painter.state.alpha *= Clamp01(alpha);
}

void ClipMask::Prepare(CanvasPainter& painter) {
    painter.ClipTo(Area());
}

}  // namespace kerfu
