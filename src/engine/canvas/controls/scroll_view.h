#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/canvas/ui_element.h"

namespace kerfu {

/// Moves `content` within its parent's area by drags, flings and the mouse wheel.
class ScrollView : public UIElement, public DragHandler, public ScrollHandler {
public:
    enum class Movement { Elastic, Clamped };

    static void Declare(Fields<ScrollView>& type);

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    /// Axis 0 is x and 1 is y. Does nothing along an axis on which the content fits.
    void SetNormalizedPosition(int axis, float position);
    bool IsDragging() const { return dragging; }

    void OnLateUpdate() override;
    void OnDisable() override;
    bool CatchesPointer() const override { return true; }

    void OnPotentialDrag(PointerRecord&) override { velocity = {}; }
    void OnBeginDrag(PointerRecord& pointer) override;
    void OnDrag(PointerRecord& pointer) override;
    void OnEndDrag(PointerRecord&) override { dragging = false; }
    void OnScroll(PointerRecord& pointer) override;

    Handle<UIRect> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// The fraction of a fling's speed that is left after a second.
    float deceleration = 0.135f;
    /// Canvas units a second.
    Vec2 velocity;

private:
    /// The anchored positions that keep the view filled.
    Rect Range() const;
    Vec2 Movable() const { return Vec2(horizontal, vertical); }
    Vec2 PointInView(const PointerRecord& pointer) const;
    void Coast(float deltaTime);

    bool dragging = false;
    /// From the pointer to where the content would be without limits.
    Vec2 grip;
    Vec2 previousPosition;
};

}  // namespace kerfu
