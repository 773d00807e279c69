#pragma once

#include <span>

#include "engine/canvas/events/handlers.h"
#include "engine/canvas/ui_element.h"

namespace kerfu {

/// Base of all that can be pressed or selected; its whole area takes pointers. Its feedback (a
/// bounce, grey when disabled, a ring when a pad selects it) exists only in the drawing, so it
/// never fights an animation and costs nothing between pictures.
class Control : public UIElement,
                public HoverHandler,
                public PressHandler,
                public SelectHandler,
                public NavigationHandler {
public:
    /// Where a move leads instead of to the nearest control in its direction.
    struct Links {
        static void Declare(Fields<Links>& type);

        Handle<Control> up, down, left, right;
    };

    static void Declare(Fields<Control>& type);
    static std::span<Control* const> Enabled();

    void SetInteractable(bool on) { interactable = on; }
    /// Enabled, and allowed by its own switch and by every canvas group above it.
    bool IsInteractable() const;
    /// Interactable, and a pointer at its middle would reach it.
    bool CanBePressed() const;
    Vec2 ScreenCenter() const;
    /// The rectangle it covers on the screen, in pixels.
    Rect ScreenArea() const;
    void Select();

    void OnEnable() override;
    void OnDisable() override;
    void Prepare(CanvasPainter& painter) override;
    bool CatchesPointer() const override { return true; }

    void OnPointerEnter(PointerRecord&) override { hovered = true; }
    void OnPointerExit(PointerRecord&) override { hovered = false; }
    void OnPointerDown(PointerRecord& pointer) override;
    void OnPointerUp(PointerRecord& pointer) override;
    void OnSelect() override { highlighted = true; }
    void OnDeselect() override { highlighted = false; }
    void OnMove(MoveEvent& event) override;

    bool interactable = true;
    /// How much it shrinks while pressed; 0 keeps it still.
    float bounce = 0.08f;
    bool greyWhenDisabled = true;
    /// Whether a pad or remote can select it.
    bool navigable = true;
    /// A pad starts on the reachable control with the highest priority.
    int navigationPriority = 0;
    Links links;

protected:
    /// Whether this pointer may work the control.
    bool Accepts(const PointerRecord& pointer) const;
    /// Plays the bounce of a release.
    void Spring();

private:
    float FeedbackScale() const;
    void DrawSelectionRing(CanvasPainter& painter) const;

    bool hovered = false;
    bool held = false;
    bool highlighted = false;
    float releaseTime = -1000;
};

}  // namespace kerfu
