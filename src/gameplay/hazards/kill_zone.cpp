/*
 * Kills the player on touch, with each kind of zone adding its own conditions. Trigger and contact
 * events both lead to the virtual Touch, which KillProp overrides, while LavaZone steps in at
 * trigger entry to light parts first.
 */
#include "gameplay/hazards/kill_zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/hazards/flammable.h"
#include "gameplay/player/critical_body_part.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

KERFU_COMPONENT(KillZone);
KERFU_COMPONENT(KillProp);
KERFU_COMPONENT(LavaZone);

void KillZone::Declare(Fields<KillZone>& type) {
    type.Field("deathType", &KillZone::deathType);
}

void KillZone::Touch(const Collider& other) {
    if (IsLivePlayer(other)) OnPlayerWouldDie();
}

void KillZone::OnPlayerWouldDie() const {
    PlayerController::instance->KillPlayer(deathType);
}

void KillProp::Touch(const Collider& other) {
    if (AbilityManager::IsAbilityActive(AbilityType::PowerShield)) return;
    // The glider takes this hit in the player's place, since the kill test is skipped.
    if (IsLiveGlider(other)) {
        PlayerController::instance->CrashGlider();
    } else {
        KillZone::Touch(other);
    }
}

void LavaZone::OnTriggerEnter(Collider& other) {
    if (AbilityManager::IsAbilityActive(AbilityType::PowerShield)) return;
    // Comes before the player test, so other flammable objects burn too.
    if (auto* flammable = other.Object()->Get<Flammable>()) flammable->Ignite();
    Touch(other);
}

}  // namespace kerfu
