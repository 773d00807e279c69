#pragma once

#include "engine/canvas/controls/scroll_view.h"

namespace kerfu {

/// A scroll view that a pad moves too, and that selects itself when touched.
class MarlokScrollRect : public ScrollView, public NavigationHandler, public ClickHandler {
public:
    void OnMove(MoveEvent& event) override;
    void OnPointerClick(PointerRecord&) override { SelectSelf(); }
    void OnBeginDrag(PointerRecord& pointer) override;
    void OnUpdate() override;

private:
    void SelectSelf();

    /// From navigation, in fractions of the whole range.
    Vec2 speed;
};

/// Eases the scroll view on its object so that the selected row stays in view.
class ScrollToSelected : public Component {
public:
    static void Declare(Fields<ScrollToSelected>& type);

    /// Per second.
    float scrollSpeed = 10;

private:
    void OnUpdate() override;
};

}  // namespace kerfu
