#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace kerfu {

struct ComponentType;

template <class T>
class Fields;

/// A piece of behaviour or data on a scene object.
///
/// Every component class is registered in its source file with `KERFU_COMPONENT(Name);`, and lists
/// its authored fields and callable methods in `static void Declare(Fields<Name>& type)`; see
/// "engine/scene/fields.h".
class Component : public Tracked {
public:
    ~Component() override;

    SceneObject* Object() const { return object; }
    const ComponentType& Type() const { return *type; }

    /// Its own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Removes this component alone, once the current phase of the frame is over.
    void Destroy();

    /// Runs the routine to its first wait now. It ends early when the object is deactivated or the
    /// component destroyed, and does not start on an inactive object. Disabling doesn't end it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls back after `wait`, under the same rules as a routine.
    RoutineHandle After(Wait wait, std::function<void()> callback);

    /// Subscribes a lambda or one of this component's methods, until the component is destroyed.
    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener listener) {
        Keep(event.Subscribe(Bind(std::move(listener))), Lasting::UntilDestroyed);
    }

    /// The same until the component is next disabled. Call it from `OnEnable`.
    template <class... Args, class Listener>
    void ListenWhileEnabled(Event<Args...>& event, Listener listener) {
        Keep(event.Subscribe(Bind(std::move(listener))), Lasting::UntilDisabled);
    }

    // Hooks. The engine calls them; an exception from one is logged and the game goes on.

    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After all updates, routines and animation.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything that goes with it has been disabled, and is still there.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // These reach only active, enabled components.

    /// The object or one of its parents moved. Take note only: don't change the hierarchy here.
    virtual void OnTransformChanged() {}
    /// The object or one of its parents got another parent.
    virtual void OnParentChanged() {}
    /// A direct child came, went, changed place, or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// An animation wrote declared fields of this component.
    virtual void OnFieldsAnimated() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    /// Routines and subscriptions, made with the first: most components never hold any.
    struct Held;
    struct LetGo {
        void operator()(Held* held) const;
    };
    enum class Lasting { UntilDestroyed, UntilDisabled };

    void Keep(Subscription subscription, Lasting until);
    /// Ends the subscriptions kept until then.
    void Drop(Lasting until);

    template <class Method, class Class>
    auto Bind(Method Class::*method) {
        return [self = static_cast<Class*>(this), method](auto&&... args) {
            (self->*method)(std::forward<decltype(args)>(args)...);
        };
    }
    template <class Callable>
    static Callable Bind(Callable callable) {
        return callable;
    }

    // The first member fills the room that `Tracked` leaves at its end.
    uint32_t routineEpoch = 0;
    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    uint8_t listedPhases = 0;
    std::unique_ptr<Held, LetGo> held;
};

}  // namespace kerfu
