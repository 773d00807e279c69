#pragma once

#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace kerfu {

template <class T>
class Fields;

/// The tuning of the doll's movement, in metres, seconds, degrees and newtons.
struct PlayerPhysicsData {
    static void Declare(Fields<PlayerPhysicsData>& type);

    /// Stamina per second; 1 is full.
    float tuckRegenRate = 1;
    float tuckBurnRate = 1;

    LayerMask minimumDistanceOffGroundForGliderLayers;
    float minimumDistanceOffGroundForGlider = 5;
    float minimumDistanceOffGroundForGliderInWaterSection = 10;

    /// Below this speed the stronger pushes apply. It is also the weakest bounce.
    float minMagnitude = 20;
    /// The speed limit. It must lie above `minMagnitude`: the camera scales by the difference.
    float maxMagnitude = 20;
    float outOfWorldDistance = 1000;
    LayerMask obstructionLayers;

    float tumbleDrag = 0.01f;
    float steerForce = 1300;
    float twistTorque = -40000;
    float steerTumbleTorque = 40000;
    float tumbleForwardForce = 900;
    float minMagTumblePushForce = 2500;
    /// Above this speed a tumbling doll is braked instead of pushed.
    float maxTumbleMagnitude = 35;
    float brakingForce = 1550;
    float tumbleDownForce = 1650;
    Vec3 tumbleDownForceVector = Vec3(0, -0.4f, -0.6f);
    /// Radians per second.
    float maxAngularVelocity = 13;

    float tuckDrag = 0.01f;
    float tuckTorqueForward = 1000;
    float tuckTorqueBackward = -1000;
    float tuckedForwardForce = 1200;
    float minMagTuckPushForce = 1500;
    float tuckDownForce = 1550;
    Vec3 tuckDownForceVector = Vec3(0, -0.75f, -0.5f);
    float waterBobforce = 4000;

    float tuckGroundBounceMinDistance = 1.5f;
    float tuckGroundBounceForceScale = 1.1f;
    /// How far a bounce is turned from the slope. Positive angles point into the ground.
    float bounceAngle = 45;
    float maxBounceMag = 45;

    float blendToTuckDuration = 0.2f;
    float tuckBounceDelay = 0.15f;
    float waterBobDelay = 0.1f;
    float waterTuckDelay = 0.2f;
};

}  // namespace kerfu
