#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace kerfu {

/// What the event system knows of one finger or mouse button. Positions are screen pixels.
struct PointerRecord {
    enum class Button { Left, Right, Middle };

    int id = 0;
    Button button = Button::Left;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;

    /// Under the pointer now, and when it was pressed.
    Handle<SceneObject> over;
    Handle<SceneObject> overAtPress;
    Handle<SceneObject> hovered;
    /// The object that took the press, and the one that took the press before.
    Handle<SceneObject> pressed;
    Handle<SceneObject> lastPressed;
    Handle<SceneObject> dragged;

    bool dragging = false;
    bool useDragThreshold = true;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0;
};

/// An event for the selected object. A handler marks it used to stop this frame's later ones.
struct SelectionEvent {
    bool used = false;
};

struct MoveEvent : SelectionEvent {
    /// Each component is -1, 0 or 1.
    Vec2 move;
    /// The same along one axis only.
    Vec2 direction;
    /// How many moves the same way came before this one while the key or stick was held.
    int repeats = 0;
};

// A component receives an event by deriving from its handler.

struct HoverHandler {
    virtual void OnPointerEnter(PointerRecord&) {}
    virtual void OnPointerExit(PointerRecord&) {}
};

struct PressHandler {
    virtual void OnPointerDown(PointerRecord&) {}
    virtual void OnPointerUp(PointerRecord&) {}
};

struct ClickHandler {
    virtual void OnPointerClick(PointerRecord&) = 0;
};

struct DragHandler {
    /// At the press, before it is known whether a drag will follow.
    virtual void OnPotentialDrag(PointerRecord&) {}
    virtual void OnBeginDrag(PointerRecord&) {}
    virtual void OnDrag(PointerRecord&) = 0;
    virtual void OnEndDrag(PointerRecord&) {}
};

struct DropHandler {
    virtual void OnDrop(PointerRecord&) = 0;
};

struct ScrollHandler {
    virtual void OnScroll(PointerRecord&) = 0;
};

struct SelectHandler {
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnUpdateSelected(SelectionEvent&) {}
};

struct NavigationHandler {
    virtual void OnMove(MoveEvent&) {}
    virtual void OnSubmit(SelectionEvent&) {}
    virtual void OnCancel(SelectionEvent&) {}
};

/// Calls `method` on the enabled components of `object`, which may be null.
template <class Handler, class... Args>
void Send(SceneObject* object, void (Handler::*method)(Args&...), Args&... event) {
    // By index, since a handler may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) (handler->*method)(event...);
    }
}

/// `object`, or its nearest parent, that has an enabled handler of that kind.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
                return object;
            }
        }
    }
    return nullptr;
}

/// Sends to the nearest handler at or above `object`, and returns its object.
template <class Handler, class... Args>
SceneObject* SendUpwards(SceneObject* object, void (Handler::*method)(Args&...), Args&... event) {
    SceneObject* receiver = FindHandler<Handler>(object);
    Send(receiver, method, event...);
    return receiver;
}

}  // namespace kerfu
