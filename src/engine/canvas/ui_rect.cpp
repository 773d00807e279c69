/*
 * Turns anchors, pivot, size delta and anchored position into the object's local position and an
 * area around its pivot. The setters end in Resolve, which moves the object and, when the area has
 * changed, passes the change down to the rectangles below and to the elements. Before a field
 * changes, AnchoredPosition takes in any move made from outside, so that the move isn't undone.
 */
#include "engine/canvas/ui_rect.h"

#include "engine/canvas/layout/layout_driver.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(UIRect);

void UIRect::Declare(Fields<UIRect>& type) {
    // Copies take the fields in this order, so the exact ones come after the shorthands.
    type.Order(-1100)
        .Property(
            "anchor", [](const UIRect&) { return Anchor::Center; }, &UIRect::SetAnchor)
        .Property("inset", &UIRect::Inset, &UIRect::SetInset)
        .Property("anchorMin", &UIRect::AnchorMin,
                  [](UIRect& rect, Vec2 min) { rect.SetAnchors(min, rect.anchorMax); })
        .Property("anchorMax", &UIRect::AnchorMax,
                  [](UIRect& rect, Vec2 max) { rect.SetAnchors(rect.anchorMin, max); })
        .Property("pivot", &UIRect::Pivot, &UIRect::SetPivot)
        .Property("size", &UIRect::SizeDelta, &UIRect::SetSizeDelta)
        .Property("at", &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition);
}

UIRect& UIRect::Of(SceneObject& object) {
    if (auto* rect = object.Get<UIRect>()) return *rect;
    UIRect& added = *object.Add<UIRect>();
    added.SetAnchor(Anchor::Fill);
    // SetAnchors keeps the old offset from the anchors, so it has to be cleared for the rectangle
    // to cover the parent.
    added.SetAnchoredPosition({});
    return added;
}

Rect UIRect::AreaOf(const SceneObject* object) {
    const UIRect* rect = object ? object->GetInParents<UIRect>() : nullptr;
    return rect ? rect->Area() : Rect{};
}

Rect UIRect::Area() const {
    // A disabled rectangle doesn't refresh its stored area, so the area is worked out from the
    // parent each time.
    return resolved && IsActiveAndEnabled() ? area : AreaWithin(ParentArea());
}

Rect UIRect::AreaWithin(const Rect& parent) const {
    // In a parent 200 wide, anchors at 0.25 and 0.75 with a size delta of 10 give 110; with the
    // pivot at 0.5, x runs from -55 to 55.
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vec2 UIRect::AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

std::array<Vec3, 4> UIRect::WorldCorners() const {
    const Vec2 min = Area().Min();
    const Vec2 max = Area().Max();
    const auto at = [&](float x, float y) { return Object()->TransformPoint({x, y, 0}); };
    return {at(min.x, min.y), at(min.x, max.y), at(max.x, max.y), at(max.x, min.y)};
}

Vec2 UIRect::AnchoredPosition() const {
    const Vec2 position(Object()->LocalPosition());
    // An object still where Resolve put it returns the stored value. Otherwise the offset is
    // derived back from its present position.
    return position == placedAt ? anchoredPosition : position - AnchorPoint(ParentArea());
}

void UIRect::SetAnchor(Anchor anchor) {
    const Rect span = AnchorSpan(anchor);
    SetAnchors(span.Min(), span.Max());
    SetPivot(span.Center());
    // The factor is 0 along an axis spanned in full and 1 along one where the anchors meet, which
    // keeps its size.
    SetSizeDelta(sizeDelta * (1.0f - span.Size()));
}

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    // Must be read before the anchors change, because an outside move is measured against the old
    // ones.
    anchoredPosition = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    placedAt = Object()->LocalPosition();
    Resolve();
}

void UIRect::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * pivot);
}

void UIRect::SetInset(Vec4 inset) {
    const auto stretched = glm::notEqual(anchorMin, anchorMax);
    // Picks the new inset per axis where the anchors differ and the present offset elsewhere.
    // Insets of 10 left and right become offsets 10 and -10, thus a size delta of -20.
    SetOffsets(glm::mix(OffsetMin(), Vec2(inset.x, inset.y), stretched),
               glm::mix(OffsetMax(), -Vec2(inset.z, inset.w), stretched));
}

void UIRect::SetLength(int axis, float length) {
    Vec2 delta = sizeDelta;
    delta[axis] = length - (ParentArea().Size() * (anchorMax - anchorMin))[axis];
    SetSizeDelta(delta);
}

void UIRect::PlaceAlong(int axis, float start, float length) {
    Vec2 position = AnchoredPosition();
    // The y axis points up but `start` counts down from the top: start 10, length 40 and pivot 0.5
    // put the pivot at -30.
    position[axis] = axis == 0 ? start + length * pivot.x : -start - length * (1 - pivot.y);
    // Axis 0 pins to 0, the left edge, and axis 1 to 1, the top. The fields are written directly
    // so that only the last call resolves.
    anchorMin[axis] = anchorMax[axis] = static_cast<float>(axis);
    sizeDelta[axis] = length;
    SetAnchoredPosition(position);
}

void UIRect::Change(Vec2& field, Vec2 value) {
    anchoredPosition = AnchoredPosition();
    // Marks the present position as known, so that Resolve uses the stored offset, which may be
    // the very field set here, instead of deriving it from the position again.
    placedAt = Object()->LocalPosition();
    field = value;
    Resolve();
}

void UIRect::OnEnable() {
    // Makes Resolve announce the area even if it equals the one from before the object was
    // disabled.
    resolved = false;
    Resolve();
}

void UIRect::Resolve() {
    const Rect parent = ParentArea();
    anchoredPosition = AnchoredPosition();
    placedAt = AnchorPoint(parent) + anchoredPosition;
    Object()->SetLocalPosition({placedAt, Object()->LocalPosition().z});

    const Rect newArea = AreaWithin(parent);
    // A mere move ends here: children are placed relative to this object, so only a changed area
    // concerns them.
    if (!IsActiveAndEnabled() || (resolved && newArea == area)) return;
    // Stored before the announcement, because the children read it as their parent's area while
    // they resolve.
    area = newArea;
    resolved = true;
    LayoutDriver::MarkDirty(Object()->Parent());
    AnnounceResize(*Object());
}

void UIRect::AnnounceResize(SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        if (!child->IsActive()) continue;
        if (auto* rect = child->Get<UIRect>()) {
            rect->Resolve();
        } else {
            // An object without a rectangle is passed through, since those below it measure
            // themselves against the nearest one above.
            AnnounceResize(*child);
        }
    }
    // Comes after the children, so that OnResized finds the rectangles below already resolved.
    for (UIElement* element : object.GetAll<UIElement>()) {
        if (element->IsActiveAndEnabled()) element->OnResized();
    }
}

}  // namespace kerfu
