#pragma once

#include "engine/canvas/ui_element.h"

namespace kerfu {

/// Fades or switches off everything on and below its object at once.
class CanvasGroup : public UIElement {
public:
    static void Declare(Fields<CanvasGroup>& type);

    void Prepare(CanvasPainter& painter) override;
    bool AdmitsPointer(bool) const override { return blocksPointer; }

    float alpha = 1;
    /// When off, the controls below ignore input but look the same.
    bool interactable = true;
    /// When off, pointers pass through to what lies behind.
    bool blocksPointer = true;
};

/// Hides, and keeps pointers from, whatever lies outside its object's upright rectangle.
class ClipMask : public UIElement {
public:
    void Prepare(CanvasPainter& painter) override;
    bool AdmitsPointer(bool insideArea) const override { return insideArea; }
};

}  // namespace kerfu
