#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/call.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kerfu {

/// Counts the objects inside its trigger, and makes calls as they come and go. All the colliders of
/// one body count as one object.
class TriggerZone : public Component, public TriggerListener {
public:
    static void Declare(Fields<TriggerZone>& type);

    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsOccupied() const { return !detectedEntities.empty(); }

    LayerMask detectionLayer;
    /// Each reaction happens at most once, until the zone is disabled.
    bool detectOnlyOnce = false;
    /// Seconds from a detection to its reaction.
    float delay = 0;
    Calls onEnter;
    Calls onExit;
    Calls onOccupied;
    Calls onVacant;
    Calls onReset;
    /// Methods called on the detected object, if it has them.
    std::vector<std::string> onEnterMessages;
    std::vector<std::string> onExitMessages;
    std::vector<std::string> onOccupiedMessages;
    std::vector<std::string> onVacantMessages;

private:
    struct Entity {
        Handle<SceneObject> object;
        int colliders = 0;
    };

    Entity* Find(const SceneObject* object);
    /// Makes the calls now or after the delay; `once` keeps them from happening again.
    void Fire(const Calls& calls, const std::vector<std::string>& messages, bool& once,
              SceneObject* object);

    std::vector<Entity> detectedEntities;
    bool m_onEnterOnce = false;
    bool m_onExitOnce = false;
    bool m_onOccupiedOnce = false;
    bool m_onVacantOnce = false;
};

}  // namespace kerfu
