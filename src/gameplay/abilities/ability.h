#pragma once

#include "engine/base/event.h"
#include "gameplay/abilities/ability_type.h"

namespace kerfu {

/// A power-up and its timer.
class Ability {
public:
    using Type = AbilityType;
    static constexpr int TYPE_COUNT = 3;

    /// With whether it went on or off.
    static inline Event<Type, bool> onAbilityStatusChanged;

    Ability(Type type, float duration, bool isOnDemand) : type(type), isOnDemand(isOnDemand) {
        Reset(duration);
    }

    /// Both stop it without an event.
    void Reset(float newDefaultDuration);
    void Reset() { Reset(defaultDuration); }

    /// If it is running already, only its timer starts over.
    void Activate();
    /// Runs it, this once, for the given time.
    void ActivateForReplay(float ghostDuration);
    /// Raises the event even if it was not running.
    void Deactivate();
    void Tick(float deltaTime);

    /// 0 unless it is running.
    float DurationRemaining(bool normalized) const;
    float NormalizedTimeRemaining() const { return currentDuration / duration; }

    const Type type;
    /// Picking it up stores it until the player asks for it.
    const bool isOnDemand;
    bool active = false;
    float defaultDuration = 0;
    float duration = 0;
    float currentDuration = 0;
};

}  // namespace kerfu
