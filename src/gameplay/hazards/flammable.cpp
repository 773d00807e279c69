/*
 * Keeps the fire effect and the onFire flag in step, so that Buoyant can read the flag and put the
 * fire out on entering water.
 */
#include "gameplay/hazards/flammable.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

KERFU_COMPONENT(Flammable);

void Flammable::Declare(Fields<Flammable>& type) {
    type.Field("fire", &Flammable::fire);
}

void Flammable::Ignite() {
    // With no player controller there is no water test, and the part lights.
    if (PlayerController::instance && PlayerController::instance->inWater) return;
    fire->Play();
    onFire = true;
}

void Flammable::Extinguish() {
    fire->Stop();
    onFire = false;
}

}  // namespace kerfu
