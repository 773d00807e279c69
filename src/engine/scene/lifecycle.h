#pragma once

#include <exception>
#include <span>

#include "engine/scene/component.h"

namespace kerfu {

enum class UpdatePhase { Fixed, Update, Late };

/// Decides when components' hooks run. For the engine's own use.
class Lifecycle {
public:
    /// Creates, enables or disables the component, as its switches now ask.
    static void Refresh(Component& component);
    /// The same for a whole hierarchy, after its switch or its parent changed.
    static void Refresh(SceneObject& object);

    /// Starts the components that are new, then runs the phase's hook on all that have it.
    static void Run(UpdatePhase phase);

    static void DestroyLater(SceneObject* object);
    static void DestroyLater(Component* component);
    /// Carries out the destructions asked for. No hook or routine may be on the call stack.
    static void DestroyPending();
    /// Disables all of them, then tells all of them, then frees them.
    static void DestroyNow(std::span<SceneObject* const> objects);

    /// The components in and below `object` by execution order, and parents first within one.
    static std::vector<Handle<Component>> InOrder(SceneObject& object, Search search);

    static void NotifyChildrenChanged(SceneObject* object);

    /// Runs `hook`, logging rather than passing on what it throws.
    template <class Hook>
    static void Protected(const Component& component, Hook hook) {
        try {
            hook();
        } catch (const std::exception& exception) {
            ReportFailure(component, exception);
        }
    }

private:
    static void ReportFailure(const Component& component, const std::exception& exception);
    static void PropagateActive(SceneObject& object, std::vector<Handle<Component>>& affected);
    static void Enlist(Component& component);
    static void StartNewComponents();
    static void Retire(Component& component);
};

}  // namespace kerfu
