#pragma once

#include "engine/math/curve.h"
#include "engine/scene/layers.h"

namespace kerfu {

template <class T>
class Fields;

/// The tuning of the run camera, in metres, seconds and degrees. In each follow state the
/// velocity-vector scale is how far ahead along the doll's velocity it looks, the height is above
/// the doll and the distance back up the slope. Pairs of Min and Max run from the doll's lowest
/// speed to its highest.
struct CameraDynamicsData {
    static void Declare(Fields<CameraDynamicsData>& type);
    static const CameraDynamicsData& Get();

    // The action camera. It cuts when the doll is replayUpdateDistance away and
    // replayMaxDistanceBehindZ past it, or has been hidden for replayMaxTimeForObstruction.
    float replayUpdateDistance = 100;
    float replayMinZDiff = 20;
    /// With the doll in the middle of the view, and at right angles to it.
    float replayTargetSmoothTimeMin = 1;
    float replayTargetSmoothTimeMax = 1;
    float replayYLerpRate = 1;
    float replayYOffset = 5;
    float replayMaxDistanceBehindZ = 10;
    float replayMinDistanceToMoveCamera = 10;
    float replayMaxDistanceToMoveCamera = 150;
    float replayMaxDistanceBehindForTrim = 20;
    float replayMinTimeCameraSwap = 1;
    float replayMaxTimeForObstruction = 1;
    float replayLookAheadInSeconds = 3;

    // The weights and ranges by which vantage points are scored: lower is better.
    float DistanceToCamera_k = 1;
    float DistanceToCamera_max = 100;
    float DistanceToTarget_k = 0.8f;
    float DistanceToTarget_max = 100;
    float DesiredDistanceToTarget = 30;
    float DesiredDistanceToTarget_k = 5;
    float DistanceBehindTarget_max = 30;
    float DistanceBehindPenalty_k = 0.6f;

    /// What blocks its view of a living doll, and of a dead one.
    LayerMask ActionCameraRaycastMask;
    LayerMask ActionCameraRaycastMaskDead;

    /// It zooms, at up to actionFovChangeRate degrees per second, toward a view actionFovHeight
    /// tall at the doll.
    float actionFovChangeRate = 20;
    float actionFovHeight = 7;
    float actionFovMin = 10;
    float actionFovMax = 45;
    /// The first cuts keep their point's own height.
    int maxInitCameraCount = 3;
    /// How the zoom picks up speed after a cut.
    Curve fovAdaptionCurve;
    float fovAdaptionDuration = 1.5f;

    /// Within this height of the ground the camera tilts down, to show more of what lies ahead.
    float nearGroundProximity = 10;
    float nearGroundPitch = -7.5f;
    float nearGroundWaterPitch = -15;
    float nearGroundSmoothing = 0.1f;
    /// Degrees per second.
    float nearGroundMaxPitchSpeed = 15;

    float gliderVelocityVectorScale = 20;
    float glideHeight = 3;
    float glideDistance = 1;
    float glideSmoothPositionTime = 0.15f;
    float glideSmoothRotationTime = 0.15f;
    float glideMinVelocityFOV = 45;
    float glideMaxVelocityFOV = 80;
    /// Degrees per second.
    float glideFieldOfVIewIncrementRate = 5;
    float glideFieldOfVIewDecrementRate = 10;

    float tumbleVelocityVectorScale = 3;
    float tumbleHeight = 2;
    float tumbleDistance = 3;
    float tumbleSmoothPositionTimeMin = 0.1f;
    float tumbleSmoothPositionTimeMax = 0.05f;
    float tumbleSmoothRotationTimeMin = 0.5f;
    float tumbleSmoothRotationTimeMax = 0.2f;
    float tumbleMinVelocityFOV = 35;
    float tumbleMaxVelocityFOV = 90;
    float tumbleFieldOfVIewIncrementRate = 5;
    float tumbleFieldOfVIewDecrementRate = 30;

    float tumbleHeightWater = 2;
    float tumbleDistanceWater = 2;
    float tuckHeightWater = 2;
    float tuckDistanceWater = 2;
    /// In water sections the view's range is this one, within the state's own limits.
    float minWaterVelocityFOV = 65;
    float maxWaterVelocityFOV = 75;
    float waterVelocityVectorScale = 1;

    float tuckVelocityVectorScale = 3.5f;
    float tuckHeight = 5;
    float tuckDistance = 2;
    float tuckSmoothPositionTimeMin = 0.1f;
    float tuckSmoothPositionTimeMax = 0.05f;
    float tuckSmoothRotationTimeMin = 0.5f;
    float tuckSmoothRotationTimeMax = 0.1f;
    float tuckMinVelocityFOV = 35;
    float tuckMaxVelocityFOV = 90;
    float tuckFieldOfVIewIncrementRate = 5;
    float tuckFieldOfVIewDecrementRate = 30;
};

}  // namespace kerfu
