#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace kerfu {

Component::~Component() = default;

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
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
    std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    routines.push_back(handle);
    return handle;
}

void Component::StopAllRoutines() {
    ++routineEpoch;
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

RoutineHandle Component::After(Wait wait, std::function<void()> callback) {
    return StartRoutine(CallAfter(std::move(wait), std::move(callback)));
}

}  // namespace kerfu
