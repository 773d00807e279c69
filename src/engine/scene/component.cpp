/*
 * Holds a component's subscriptions and routines, and passes changes of its state to Lifecycle.
 * The storage is made with the first thing kept, so the methods must allow for `held` being null.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace kerfu {

struct Component::Held {
    std::vector<RoutineHandle> routines;
    std::vector<Subscription> subscriptions;
    std::vector<Subscription> enabledSubscriptions;
};

// Defined here, where Held is complete; the header only declares it.
void Component::LetGo::operator()(Held* held) const {
    delete held;
}

Component::~Component() = default;

void Component::Keep(Subscription subscription, Lasting until) {
    if (!held) held.reset(new Held);
    auto& kept = until == Lasting::UntilDisabled ? held->enabledSubscriptions : held->subscriptions;
    kept.push_back(std::move(subscription));
}

void Component::Drop(Lasting until) {
    if (!held) return;
    (until == Lasting::UntilDisabled ? held->enabledSubscriptions : held->subscriptions).clear();
}

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // A component not yet on an object just records the switch.
    if (object) Lifecycle::Refresh(*this);
}

void Component::Destroy() {
    Lifecycle::DestroyLater(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive() || destroyed) return {};
    const uint32_t epoch = routineEpoch;
    RoutineHandle handle = Routines::Start(std::move(routine));
    // Its first step may have stopped all routines, before this one was listed among them.
    if (epoch != routineEpoch) handle.Stop();
    if (!held) held.reset(new Held);
    // Forgets finished routines at each start, so the list does not grow with every routine ever
    // run.
    std::erase_if(held->routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    held->routines.push_back(handle);
    return handle;
}

void Component::StopAllRoutines() {
    // Raised even when nothing is held: a component's very first routine may call this from its
    // first step, before `held` exists. StartRoutine() then sees 1 where it noted 0 and stops it.
    ++routineEpoch;
    if (!held) return;
    // The list is emptied before the first Stop(), so code that runs during a stop and starts or
    // stops routines here cannot change the list being walked.
    for (const RoutineHandle& routine : std::exchange(held->routines, {})) routine.Stop();
}

RoutineHandle Component::After(Wait wait, std::function<void()> callback) {
    return StartRoutine(CallAfter(std::move(wait), std::move(callback)));
}

}  // namespace kerfu
