/*
 * Turns the entry of a doll steered by the player into one change to the glider, with the mode
 * choosing between granting the ability and crashing.
 */
#include "gameplay/glider/glider_trigger.h"

#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/critical_body_part.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

KERFU_COMPONENT(GliderTrigger);

void GliderTrigger::Declare(Fields<GliderTrigger>& type) {
    type.Field("mode", &GliderTrigger::mode);
}

void GliderTrigger::OnTriggerEnter(Collider& other) {
    const Driver* doll = OwnerOrPilotOf(other);
    if (triggered || !doll || !doll->IsSteeredByPlayer()) return;
    // Set after the checks, so that other colliders don't use up the trigger.
    triggered = true;
    if (mode == GliderTriggerMode::Grant) {
        AbilityManager::SetAbilityActive(AbilityType::Glider, true, 0, true);
    } else {
        PlayerController::instance->CrashGlider();
    }
}

}  // namespace kerfu
