#pragma once

#include <map>

#include "engine/canvas/events/event_system.h"

namespace kerfu {

struct Touch;

/// The bookkeeping that every module with pointers needs: records, hovering, presses and drags.
class PointerInputModule : public InputModule {
protected:
    /// A pointer in this frame. It carries a copy of the record, so that a handler may drop all
    /// records meanwhile; `Keep` stores it again.
    struct Pointer {
        PointerRecord record;
        bool pressed = false;
        bool released = false;
    };

    Pointer FetchTouch(const Touch& touch);
    Pointer FetchMouse(PointerRecord::Button button);
    void Keep(const PointerRecord& record);
    void Remove(const PointerRecord& record) { records.erase(record.id); }

    /// Sends exits and enters for the move from the hovered object to `target`, which may be null.
    static void Hover(PointerRecord& record, SceneObject* target);
    /// A finger has hovered nowhere before it lands, so it asks for `hoverFirst`.
    void Press(PointerRecord& record, bool hoverFirst);
    static void Release(PointerRecord& record);
    void Drag(PointerRecord& record);

    /// Every pointer leaves what it hovers, and is forgotten.
    void DropPointers();
    /// The same, and nothing is selected.
    void ClearSelection();

    std::map<int, PointerRecord> records;

private:
    Pointer Fetch(int id, Vec2 position);
    SceneObject* ObjectAt(const Pointer& pointer);

    float nextFullTest = 0;
};

}  // namespace kerfu
