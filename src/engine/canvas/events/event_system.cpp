/*
 * Keeps a list of enabled event systems, of which the one enabled last runs, and each frame hands
 * control to one input module on its object. OnUpdate chooses a module, switches to it if it
 * changed and then lets it process input. Pointer modules reach back through System() to change
 * the selection.
 */
#include "engine/canvas/events/event_system.h"

#include "engine/scene/fields.h"

namespace kerfu {
namespace {

std::vector<EventSystem*> enabledSystems;

}  // namespace

KERFU_COMPONENT(EventSystem);

EventSystem& InputModule::System() const {
    return *Object()->Require<EventSystem>();
}

void EventSystem::Declare(Fields<EventSystem>& type) {
    type.Order(-1000)
        .Field("firstSelected", &EventSystem::firstSelected)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("dragThreshold", &EventSystem::dragThreshold);
}

EventSystem* EventSystem::Current() {
    return enabledSystems.empty() ? nullptr : enabledSystems.back();
}

void EventSystem::OnEnable() {
    enabledSystems.push_back(this);
}

void EventSystem::OnDisable() {
    SwitchTo(nullptr);
    std::erase(enabledSystems, this);
}

void EventSystem::SetSelected(SceneObject* object) {
    if (selected == object) return;
    // The new object is stored before OnDeselect goes out, so a handler that asks for Selected()
    // already gets it.
    Send(std::exchange(selected, object), &SelectHandler::OnDeselect);
    Send(selected, &SelectHandler::OnSelect);
}

// A module that asks to activate wins at once, in component order. Otherwise the active one stays
// while enabled, and failing that the first enabled and supported one is taken.
InputModule* EventSystem::ChooseModule() const {
    InputModule* fallback =
        activeModule && activeModule->IsEnabled() ? activeModule.Get() : nullptr;
    for (InputModule* module : Object()->GetAll<InputModule>()) {
        if (!module->IsEnabled() || !module->IsSupported()) continue;
        if (module->ShouldActivate()) return module;
        if (!fallback) fallback = module;
    }
    return fallback;
}

void EventSystem::SwitchTo(InputModule* module) {
    if (activeModule == module) return;
    if (InputModule* previous = std::exchange(activeModule, module)) previous->Deactivate();
    if (module) module->Activate();
}

void EventSystem::OnUpdate() {
    if (Current() != this) return;
    SwitchTo(ChooseModule());
    if (activeModule) activeModule->Process();
}

}  // namespace kerfu
