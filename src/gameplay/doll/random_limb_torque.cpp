/*
 * Turns a limb with a random torque, held for a random time and then drawn anew. Nothing is
 * applied to a ghost, after the player's death or during a tuck, and a tuck also makes the next
 * draw a rest.
 */
#include "gameplay/doll/random_limb_torque.h"

#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/scene/fields.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {
namespace {

constexpr float REST_AFTER_TUCK = 0.75f;

}  // namespace

KERFU_COMPONENT(RandomLimbTorque);

void RandomLimbTorque::Declare(Fields<RandomLimbTorque>& type) {
    type.Field("minSize", &RandomLimbTorque::minSize)
        .Field("maxSize", &RandomLimbTorque::maxSize)
        .Field("minDuration", &RandomLimbTorque::minDuration)
        .Field("maxDuration", &RandomLimbTorque::maxDuration);
}

void RandomLimbTorque::OnCreate() {
    rBody = Object()->Require<Body>();
    myDriver = Object()->GetInParents<Driver>();
}

void RandomLimbTorque::OnFixedUpdate() {
    if (!PlayerController::instance || PlayerController::instance->dead || myDriver->bGhost) return;
    if (PlayerController::Tucking()) {
        // Kept for the next draw. A torque whose time isn't up when the tuck ends is applied until
        // it is.
        tucking = true;
        return;
    }
    if (Time::Now() > nextUpdate) DrawTorque();
    rBody->AddLocalTorque(torque);
}

void RandomLimbTorque::DrawTorque() {
    // Clears the mark as it reads it, so a tuck brings one rest of 0.75 seconds before torques are
    // drawn again.
    if (std::exchange(tucking, false)) {
        torque = Vec3(0);
        nextUpdate = Time::Now() + REST_AFTER_TUCK;
        return;
    }
    nextUpdate = Time::Now() + Random::Range(minDuration, maxDuration);
    for (int axis = 0; axis < 3; ++axis) torque[axis] = Random::Range(minSize[axis], maxSize[axis]);
}

}  // namespace kerfu
