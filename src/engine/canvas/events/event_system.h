#pragma once

#include "engine/canvas/events/handlers.h"

namespace kerfu {

class EventSystem;

/// Turns raw input into interface events. It sits on the event system's object.
class InputModule : public Component {
public:
    virtual bool IsSupported() const { return true; }
    /// Whether it wants to take over from the active module.
    virtual bool ShouldActivate() const { return IsActiveAndEnabled(); }
    virtual void Activate() {}
    virtual void Deactivate() {}
    /// Once a frame while it is the active one.
    virtual void Process() = 0;

protected:
    EventSystem& System() const;
};

/// Runs one input module at a time and keeps the selection. A scene with controls needs one.
class EventSystem : public Component {
public:
    static void Declare(Fields<EventSystem>& type);

    /// The one enabled last; null when there is none.
    static EventSystem* Current();

    SceneObject* Selected() const { return selected; }
    /// Null selects nothing.
    void SetSelected(SceneObject* object);

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Handle<SceneObject> firstSelected;
    bool sendNavigationEvents = true;
    /// Pixels that a pointer must travel before its press becomes a drag.
    int dragThreshold = 10;

private:
    InputModule* ChooseModule() const;
    void SwitchTo(InputModule* module);

    Handle<SceneObject> selected;
    Handle<InputModule> activeModule;
};

}  // namespace kerfu
