/*
 * Ties the tuning values of the player's physics to the names by which they are declared as
 * fields. PlayerController::PlayerPhysics loads them once as a shared constant object, and the
 * movement, stamina, tuck and out-of-world code reads them from there.
 */
#include "gameplay/player/player_physics_data.h"

#include "engine/scene/fields.h"

namespace kerfu {

// Several values serve more than one purpose, so check each use before tuning. minMagnitude is
// both the speed below which the push changes and the weakest bounce; obstructionLayers is used by
// the rays ahead, towards the ground and out of the world; tuckTorqueForward also rolls the
// tumbling doll; waterTuckDelay also follows a tuck begun on dry land.
void PlayerPhysicsData::Declare(Fields<PlayerPhysicsData>& type) {
    using Self = PlayerPhysicsData;
    // Each string repeats its member's spelling exactly, down to the small f in waterBobforce.
    type.Field("tuckRegenRate", &Self::tuckRegenRate)
        .Field("tuckBurnRate", &Self::tuckBurnRate)
        .Field("minimumDistanceOffGroundForGliderLayers",
               &Self::minimumDistanceOffGroundForGliderLayers)
        .Field("minimumDistanceOffGroundForGlider", &Self::minimumDistanceOffGroundForGlider)
        .Field("minimumDistanceOffGroundForGliderInWaterSection",
               &Self::minimumDistanceOffGroundForGliderInWaterSection)
        .Field("minMagnitude", &Self::minMagnitude)
        .Field("maxMagnitude", &Self::maxMagnitude)
        .Field("outOfWorldDistance", &Self::outOfWorldDistance)
        .Field("obstructionLayers", &Self::obstructionLayers)
        .Field("tumbleDrag", &Self::tumbleDrag)
        .Field("steerForce", &Self::steerForce)
        .Field("twistTorque", &Self::twistTorque)
        .Field("steerTumbleTorque", &Self::steerTumbleTorque)
        .Field("tumbleForwardForce", &Self::tumbleForwardForce)
        .Field("minMagTumblePushForce", &Self::minMagTumblePushForce)
        .Field("maxTumbleMagnitude", &Self::maxTumbleMagnitude)
        .Field("brakingForce", &Self::brakingForce)
        .Field("tumbleDownForce", &Self::tumbleDownForce)
        .Field("tumbleDownForceVector", &Self::tumbleDownForceVector)
        .Field("maxAngularVelocity", &Self::maxAngularVelocity)
        .Field("tuckDrag", &Self::tuckDrag)
        .Field("tuckTorqueForward", &Self::tuckTorqueForward)
        .Field("tuckTorqueBackward", &Self::tuckTorqueBackward)
        .Field("tuckedForwardForce", &Self::tuckedForwardForce)
        .Field("minMagTuckPushForce", &Self::minMagTuckPushForce)
        .Field("tuckDownForce", &Self::tuckDownForce)
        .Field("tuckDownForceVector", &Self::tuckDownForceVector)
        .Field("waterBobforce", &Self::waterBobforce)
        .Field("tuckGroundBounceMinDistance", &Self::tuckGroundBounceMinDistance)
        .Field("tuckGroundBounceForceScale", &Self::tuckGroundBounceForceScale)
        .Field("bounceAngle", &Self::bounceAngle)
        .Field("maxBounceMag", &Self::maxBounceMag)
        .Field("blendToTuckDuration", &Self::blendToTuckDuration)
        .Field("tuckBounceDelay", &Self::tuckBounceDelay)
        .Field("waterBobDelay", &Self::waterBobDelay)
        .Field("waterTuckDelay", &Self::waterTuckDelay);
}

}  // namespace kerfu
