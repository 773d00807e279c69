/*
 * Brings components from creation to destruction and calls their hooks on the way. `Refresh`
 * compares the switches with the flags on the component and runs what is due, and `Enlist` queues
 * a newly running component for its start and its phases. `Run` first starts what is queued, then
 * merges and prunes the phase's list and calls its hook. Destruction is queued by `DestroyLater`
 * and carried out by `DestroyPending`, where `Retire` runs the last hooks before anything is
 * freed. The lists hold handles, so that freed entries read as null.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/scene/type_info.h"

namespace kerfu {
namespace {

using ComponentList = std::vector<Handle<Component>>;

// New components wait in `joining` until the next `Run`, so a hook that enables others does not
// alter `members` while it is being walked.
struct PhaseList {
    void (Component::*hook)();
    bool ComponentType::*isOverridden;
    ComponentList members;
    ComponentList joining;
};

// The entries must follow the order of `UpdatePhase`, whose values index them. The index also
// gives the bit in `listedPhases`: 1, 2 and 4.
std::array<PhaseList, 3> phaseLists = {{
    {&Component::OnFixedUpdate, &ComponentType::hasFixedUpdate},
    {&Component::OnUpdate, &ComponentType::hasUpdate},
    {&Component::OnLateUpdate, &ComponentType::hasLateUpdate},
}};

ComponentList awaitingStart;
ComponentList doomedComponents;
std::vector<Handle<SceneObject>> doomedObjects;

int OrderOf(const Handle<Component>& component) {
    return component->Type().info().order;
}

// Null handles go first because `OrderOf` dereferences each one. The sort is stable, so equal
// orders keep the sequence in which they were gathered.
void SortByOrder(ComponentList& components) {
    std::erase_if(components, [](const auto& component) { return !component; });
    if (!std::ranges::is_sorted(components, {}, OrderOf)) {
        std::ranges::stable_sort(components, {}, OrderOf);
    }
}

}  // namespace

void Lifecycle::Refresh(Component& component) {
    if (component.object->active && !component.created && !component.destroyed) {
        // Set before the hook, so that neither a nested `Refresh` nor a hook that threw leads to a
        // second `OnCreate`. A disabled component on an active object is created too.
        component.created = true;
        Protected(component, [&] { component.OnCreate(); });
    }
    // Worked out after `OnCreate`, which may itself have flipped the switches.
    const bool shouldRun = component.enabled && component.object->active && !component.destroyed;
    if (component.running == shouldRun) return;
    component.running = shouldRun;
    if (shouldRun) {
        Enlist(component);
        Protected(component, [&] { component.OnEnable(); });
    } else {
        component.Drop(Component::Lasting::UntilDisabled);
        Protected(component, [&] { component.OnDisable(); });
    }
}

void Lifecycle::Refresh(SceneObject& object) {
    ComponentList affected;
    // All flags in the hierarchy change before the first hook runs, so hooks see the final state.
    // With orders -1000, 0 and 5, waking goes -1000, 0, 5 and sleeping 5, 0, -1000.
    PropagateActive(object, affected);
    if (object.active) {
        SortByOrder(affected);
    } else {
        // What others depend on wakes first and sleeps last.
        std::ranges::stable_sort(affected, std::greater(), OrderOf);
        for (Component* component : affected) component->StopAllRoutines();
    }
    for (Component* component : affected) Refresh(*component);
}

void Lifecycle::PropagateActive(SceneObject& object, ComponentList& affected) {
    const bool active = object.activeSelf && (!object.parent || object.parent->active);
    // If this object's state stays the same, nothing below it can change either, so the walk ends
    // here.
    if (object.active == active) return;
    object.active = active;
    for (const auto& component : object.components) affected.emplace_back(component.get());
    for (SceneObject* child : object.children) PropagateActive(*child, affected);
}

void Lifecycle::Enlist(Component& component) {
    if (!component.started) awaitingStart.emplace_back(&component);
    for (size_t phase = 0; phase < phaseLists.size(); ++phase) {
        const auto bit = static_cast<uint8_t>(1 << phase);
        // A component that was disabled and enabled again between two runs is still listed; the
        // bit keeps it from being entered twice.
        if (component.type->*phaseLists[phase].isOverridden && !(component.listedPhases & bit)) {
            component.listedPhases |= bit;
            phaseLists[phase].joining.emplace_back(&component);
        }
    }
}

void Lifecycle::StartNewComponents() {
    // `OnStart` may enable further components, which land in the emptied list and are started in
    // the next round.
    while (!awaitingStart.empty()) {
        ComponentList starting = std::exchange(awaitingStart, {});
        SortByOrder(starting);
        for (Component* component : starting) {
            // One that was disabled meanwhile is dropped here; `Enlist` queues it again when it is
            // next enabled.
            if (!component->running || component->started) continue;
            component->started = true;
            Protected(*component, [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::Run(UpdatePhase phase) {
    StartNewComponents();
    PhaseList& list = phaseLists[static_cast<size_t>(phase)];
    if (!list.joining.empty()) {
        list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
        list.joining.clear();
        SortByOrder(list.members);
    }
    // Clearing the bit lets `Enlist` list the component again later. Removal keeps the order, so
    // no new sort is needed.
    std::erase_if(list.members, [&](Component* component) {
        if (component && component->running) return false;
        if (component) component->listedPhases &= ~(1 << static_cast<int>(phase));
        return true;
    });
    for (Component* component : list.members) {
        // A hook earlier in this pass may have disabled this component.
        if (!component->running || !component->started) continue;
        Protected(*component, [&] { (component->*list.hook)(); });
    }
}

void Lifecycle::DestroyLater(SceneObject* object) {
    doomedObjects.emplace_back(object);
}

void Lifecycle::DestroyLater(Component* component) {
    doomedComponents.emplace_back(component);
}

void Lifecycle::DestroyPending() {
    // Hooks may ask for more destruction, so this repeats until both lists stay empty. Something
    // queued twice is null the second time and is skipped.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            Retire(*component);
            component->InvalidateHandles();
            std::erase_if(component->object->components,
                          [&](const auto& owned) { return owned.get() == component; });
        }
        for (SceneObject* object : std::exchange(doomedObjects, {})) {
            if (object) DestroyNow({&object, 1});
        }
    }
}

// Each object must have a parent, which is used unchecked below. Through the handles, an object
// that was freed along with an earlier one reads as null and is skipped.
void Lifecycle::DestroyNow(std::span<SceneObject* const> objects) {
    // Hooks may move objects between the hierarchies, which frees some along with others.
    const std::vector<Handle<SceneObject>> doomed(objects.begin(), objects.end());
    for (SceneObject* object : doomed) object->SetActive(false);
    for (SceneObject* object : doomed) {
        for (Component* component : InOrder(*object, Search::IncludeInactive)) Retire(*component);
    }
    for (SceneObject* object : doomed) {
        if (!object) continue;
        // Whatever those hooks added or moved in must not go without its own.
        for (Component* component : InOrder(*object, Search::IncludeInactive)) Retire(*component);
        SceneObject* parent = object->parent;
        std::erase(parent->children, object);
        delete object;
        NotifyChildrenChanged(parent);
    }
}

// With `destroyed` set first, `Refresh` can only disable, and a repeated call returns at once. A
// component that was never created gets no `OnDestroy`.
void Lifecycle::Retire(Component& component) {
    if (component.destroyed) return;
    component.destroyed = true;
    component.StopAllRoutines();
    Refresh(component);
    component.Drop(Component::Lasting::UntilDestroyed);
    if (component.created) Protected(component, [&] { component.OnDestroy(); });
}

ComponentList Lifecycle::InOrder(SceneObject& object, Search search) {
    ComponentList components;
    for (const SceneObject* each : object.Descendants(search)) {
        for (const auto& component : each->components) components.emplace_back(component.get());
    }
    SortByOrder(components);
    return components;
}

void Lifecycle::NotifyChildrenChanged(SceneObject* object) {
    // Goes by index because a hook may add components, which can move the vector's storage.
    for (size_t i = 0; i < object->components.size(); ++i) {
        Component& component = *object->components[i];
        if (component.running) Protected(component, [&] { component.OnChildrenChanged(); });
    }
}

void Lifecycle::ReportFailure(const Component& component, const std::exception& exception) {
    Log::Error("{} on \"{}\": {}", component.Type().name, component.Object()->Path(),
               exception.what());
}

}  // namespace kerfu
