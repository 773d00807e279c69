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
    /// What happens at one of the zone's four moments.
    struct Reaction {
        static void Declare(Fields<Reaction>& type);

        Calls calls;
        /// Methods called on the detected object, if it has them.
        std::vector<std::string> messages;
        bool spent = false;
    };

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
    Reaction onEnter;
    Reaction onExit;
    Reaction onOccupied;
    Reaction onVacant;
    Calls onReset;

private:
    struct Entity {
        Handle<SceneObject> object;
        int colliders = 0;
    };

    Entity* Find(const SceneObject* object);
    void Fire(Reaction& reaction, SceneObject* object);

    std::vector<Entity> detectedEntities;
};

}  // namespace kerfu
