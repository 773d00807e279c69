/*
 * Reports when entities enter and leave a trigger, and when it becomes occupied or vacant. Enter
 * and exit events are filtered by layer and traced to an entity, whose colliders are counted in
 * `detectedEntities`; Fire then runs the calls and sends the messages, after `delay` if one is
 * set. With `detectOnlyOnce`, each kind of event is latched after its first firing until the zone
 * is disabled.
 */
#include "gameplay/logic/trigger_zone.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// Colliders on one body count as one entity: a doll with three of them enters once, and leaves
// when the third is out.
SceneObject* EntityOf(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    return body ? body->Object() : collider.Object();
}

}  // namespace

KERFU_COMPONENT(TriggerZone);

void TriggerZone::Declare(Fields<TriggerZone>& type) {
    type.Field("detectionLayer", &TriggerZone::detectionLayer)
        .Field("detectOnlyOnce", &TriggerZone::detectOnlyOnce)
        .Field("delay", &TriggerZone::delay)
        .Field("onEnter", &TriggerZone::onEnter)
        .Field("onExit", &TriggerZone::onExit)
        .Field("onOccupied", &TriggerZone::onOccupied)
        .Field("onVacant", &TriggerZone::onVacant)
        .Field("onReset", &TriggerZone::onReset)
        .Field("onEnterMessages", &TriggerZone::onEnterMessages)
        .Field("onExitMessages", &TriggerZone::onExitMessages)
        .Field("onOccupiedMessages", &TriggerZone::onOccupiedMessages)
        .Field("onVacantMessages", &TriggerZone::onVacantMessages);
}

void TriggerZone::OnDisable() {
    detectedEntities.clear();
    m_onEnterOnce = m_onExitOnce = m_onOccupiedOnce = m_onVacantOnce = false;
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
        // Once the latch is set, an entry into the empty zone is ignored altogether, `onEnter`
        // included.
        if (m_onOccupiedOnce) return;
        Fire(onOccupied, onOccupiedMessages, m_onOccupiedOnce, object);
    }
    if (Entity* entity = Find(object)) {
        ++entity->colliders;
    } else if (!m_onEnterOnce && IsActiveAndEnabled()) {
        detectedEntities.push_back({object, 1});
        Fire(onEnter, onEnterMessages, m_onEnterOnce, object);
    }
}

void TriggerZone::OnTriggerExit(Collider& other) {
    if (!detectionLayer.Contains(other.Object()->Layer())) return;
    SceneObject* object = EntityOf(other);
    Entity* entity = Find(object);
    if (!entity || --entity->colliders > 0 || m_onExitOnce) return;
    // Erased before the calls, so that IsOccupied no longer counts it. `entity` is invalid from
    // here on.
    std::erase_if(detectedEntities, [&](const Entity& each) { return each.object == object; });
    Fire(onExit, onExitMessages, m_onExitOnce, object);
    if (!IsOccupied() && !m_onVacantOnce) {
        Fire(onVacant, onVacantMessages, m_onVacantOnce, object);
    }
}

void TriggerZone::Fire(const Calls& calls, const std::vector<std::string>& messages, bool& once,
                       SceneObject* object) {
    // Set before the calls run, so that a call that disables the zone can still clear the latch
    // through OnDisable.
    once = detectOnlyOnce;
    const auto react = [&calls, &messages, detected = Handle<SceneObject>(object)] {
        Invoke(calls);
        for (const std::string& message : messages) {
            // The object may be destroyed during the delay or by an earlier message, so the handle
            // is checked each time.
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
