#include "gameplay/logic/trigger_zone.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

SceneObject* EntityOf(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    return body ? body->Object() : collider.Object();
}

}  // namespace

KERFU_COMPONENT(TriggerZone);

void TriggerZone::Reaction::Declare(Fields<Reaction>& type) {
    type.Field("calls", &Reaction::calls).Field("messages", &Reaction::messages);
}

void TriggerZone::Declare(Fields<TriggerZone>& type) {
    type.Field("detectionLayer", &TriggerZone::detectionLayer)
        .Field("detectOnlyOnce", &TriggerZone::detectOnlyOnce)
        .Field("delay", &TriggerZone::delay)
        .Field("onEnter", &TriggerZone::onEnter)
        .Field("onExit", &TriggerZone::onExit)
        .Field("onOccupied", &TriggerZone::onOccupied)
        .Field("onVacant", &TriggerZone::onVacant)
        .Field("onReset", &TriggerZone::onReset);
}

void TriggerZone::OnDisable() {
    detectedEntities.clear();
    onEnter.spent = onExit.spent = onOccupied.spent = onVacant.spent = false;
    Invoke(onReset);
}

TriggerZone::Entity* TriggerZone::Find(const SceneObject* object) {
    const auto found = std::ranges::find_if(
        detectedEntities, [&](const Entity& entity) { return entity.object == object; });
    return found == detectedEntities.end() ? nullptr : &*found;
}

void TriggerZone::OnTriggerEnter(Collider& other) {
    if (!detectionLayer.Contains(other.Object()->Layer())) return;
    SceneObject* object = EntityOf(other);
    if (!IsOccupied()) {
        if (onOccupied.spent) return;
        Fire(onOccupied, object);
    }
    if (Entity* entity = Find(object)) {
        ++entity->colliders;
    } else if (!onEnter.spent && IsActiveAndEnabled()) {
        detectedEntities.push_back({object, 1});
        Fire(onEnter, object);
    }
}

void TriggerZone::OnTriggerExit(Collider& other) {
    if (!detectionLayer.Contains(other.Object()->Layer())) return;
    SceneObject* object = EntityOf(other);
    Entity* entity = Find(object);
    if (!entity || --entity->colliders > 0 || onExit.spent) return;
    std::erase_if(detectedEntities, [&](const Entity& each) { return each.object == object; });
    Fire(onExit, object);
    if (!IsOccupied() && !onVacant.spent) Fire(onVacant, object);
}

void TriggerZone::Fire(Reaction& reaction, SceneObject* object) {
    reaction.spent = detectOnlyOnce;
    const auto react = [&reaction, detected = Handle<SceneObject>(object)] {
        Invoke(reaction.calls);
        for (const std::string& message : reaction.messages) {
            if (detected) detected->SendMessage(message);
        }
    };
    if (delay > 0) {
        After(Seconds(delay), react);
    } else {
        react();
    }
}

}  // namespace kerfu
