/*
 * Once the player has died of anything but lava, pulls the four speed limits of the flow on the
 * same object toward `creepSpeed`.
 */
#include "gameplay/lava/lava_lull.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "gameplay/lava/lava_flow_manager.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

KERFU_COMPONENT(LavaLull);

void LavaLull::Declare(Fields<LavaLull>& type) {
    type.Field("creepSpeed", &LavaLull::creepSpeed).Field("slowingRate", &LavaLull::slowingRate);
}

void LavaLull::OnUpdate() {
    const PlayerController& player = *PlayerController::instance;
    if (!player.dead || player.killedBy == DeathType::Lava) return;

    LavaFlowManager& flow = *Object()->Require<LavaFlowManager>();
    // The fields themselves are overwritten, so the slowing adds up: at 8 per second, a frame of
    // 0.02 s takes 35 to 29.64.
    for (float* speed : {&flow.moveSpeedMinEasy, &flow.moveSpeedMinHard, &flow.moveSpeedMaxEasy,
                         &flow.moveSpeedMaxHard}) {
        *speed = Lerp(*speed, creepSpeed, Time::Delta() * slowingRate);
    }
}

}  // namespace kerfu
