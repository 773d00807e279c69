#pragma once

#include <array>

#include "engine/canvas/anchor.h"
#include "engine/scene/component.h"

namespace kerfu {

/// A rectangle pinned to its parent's. The anchors are fractions of the parent; the size is the
/// span between them plus the size delta; the object's origin is the pivot. It places its object,
/// and follows when something else moves that object.
class UIRect : public Component {
public:
    static void Declare(Fields<UIRect>& type);

    /// The object's own, or else a new one that covers the parent.
    static UIRect& Of(SceneObject& object);
    /// The rectangle of the object, or of the nearest parent that has one.
    static Rect AreaOf(const SceneObject* object);

    /// In the object's own space.
    Rect Area() const;
    Vec2 Size() const { return Area().Size(); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }

    /// Sets both anchors and the pivot, and clears the size delta along a stretched axis.
    void SetAnchor(Anchor anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 newPivot) { Change(pivot, newPivot); }
    void SetSizeDelta(Vec2 delta) { Change(sizeDelta, delta); }
    void SetAnchoredPosition(Vec2 position) { Change(anchoredPosition, position); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Left, bottom, right and top distances from the anchors. Only stretched axes take them.
    void SetInset(Vec4 inset);
    /// Axis 0 is x and 1 is y.
    void SetLength(int axis, float length);
    /// Spans `length` from `start`, measured from the parent's left or top edge.
    void PlaceAlong(int axis, float start, float length);

    void OnEnable() override;
    void OnParentChanged() override { Resolve(); }

private:
    static void AnnounceResize(SceneObject& object);

    void Change(Vec2& field, Vec2 value);
    void Resolve();
    Rect ParentArea() const { return AreaOf(Object()->Parent()); }
    Rect AreaWithin(const Rect& parent) const;
    Vec2 AnchorPoint(const Rect& parent) const;
    Vec4 Inset() const { return {OffsetMin(), -OffsetMax()}; }

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 anchoredPosition;

    /// Kept up to date only while `resolved` and enabled.
    Rect area;
    bool resolved = false;
    /// Where this last put the object; anywhere else means that something else has moved it.
    Vec2 placedAt;
};

}  // namespace kerfu
