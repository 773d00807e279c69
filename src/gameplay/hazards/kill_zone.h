#pragma once

#include "core/death_type.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

/// Kills the player who enters or hits it, shield or no shield.
class KillZone : public Component, public TriggerListener, public ContactListener {
public:
    static void Declare(Fields<KillZone>& type);

    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnContact(const Contact& contact) override { Touch(*contact.other); }

    DeathType deathType = DeathType::None;

protected:
    virtual void Touch(const Collider& other);
    void OnPlayerWouldDie() const;
};

/// Kills the player, or brings the glider down, unless the shield is up.
class KillProp : public KillZone {
protected:
    void Touch(const Collider& other) override;
};

/// Sets fire to what enters it, and kills the player, unless the shield is up.
class LavaZone : public KillZone {
public:
    void OnCreate() override { deathType = DeathType::Lava; }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerfu
