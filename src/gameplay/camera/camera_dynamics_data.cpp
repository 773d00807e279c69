/*
 * Supplies the tuning shared by the run camera's two modes. Declare ties the values to names, and
 * Get loads the object at first use and hands the same one to its callers.
 * CameraController::OnStart takes its opening framing from the tumble values, while the action
 * camera reads the replay, distance and actionFov values afresh at each cut and frame.
 */
#include "gameplay/camera/camera_dynamics_data.h"

#include "core/global.h"
#include "engine/scene/fields.h"

namespace kerfu {

// The string in each pair repeats the member's name letter for letter, with odd capitals such as
// those in glideFieldOfVIewIncrementRate. A string paired with another member of the same type
// would still compile, so compare both halves when adding or renaming a value.
void CameraDynamicsData::Declare(Fields<CameraDynamicsData>& type) {
    using Self = CameraDynamicsData;
    // Some values carry rules from the action camera. DistanceToCamera_max, DistanceToTarget_max,
    // DistanceBehindTarget_max and fovAdaptionDuration are divisors and must not be zero. If
    // replayMinDistanceToMoveCamera exceeds replayMaxDistanceToMoveCamera, no point qualifies and
    // each cut takes the made-up spot. replayMinTimeCameraSwap and replayMaxTimeForObstruction are
    // measured on the game's clock. A maxInitCameraCount of 2 keeps the first two shots at their
    // points' own height, and from the third on the camera starts no lower than the target.
    type.Field("replayUpdateDistance", &Self::replayUpdateDistance)
        .Field("replayMinZDiff", &Self::replayMinZDiff)
        .Field("replayTargetSmoothTimeMin", &Self::replayTargetSmoothTimeMin)
        .Field("replayTargetSmoothTimeMax", &Self::replayTargetSmoothTimeMax)
        .Field("replayYLerpRate", &Self::replayYLerpRate)
        .Field("replayYOffset", &Self::replayYOffset)
        .Field("replayMaxDistanceBehindZ", &Self::replayMaxDistanceBehindZ)
        .Field("replayMinDistanceToMoveCamera", &Self::replayMinDistanceToMoveCamera)
        .Field("replayMaxDistanceToMoveCamera", &Self::replayMaxDistanceToMoveCamera)
        .Field("replayMaxDistanceBehindForTrim", &Self::replayMaxDistanceBehindForTrim)
        .Field("replayMinTimeCameraSwap", &Self::replayMinTimeCameraSwap)
        .Field("replayMaxTimeForObstruction", &Self::replayMaxTimeForObstruction)
        .Field("replayLookAheadInSeconds", &Self::replayLookAheadInSeconds)
        .Field("DistanceToCamera_k", &Self::DistanceToCamera_k)
        .Field("DistanceToCamera_max", &Self::DistanceToCamera_max)
        .Field("DistanceToTarget_k", &Self::DistanceToTarget_k)
        .Field("DistanceToTarget_max", &Self::DistanceToTarget_max)
        .Field("DesiredDistanceToTarget", &Self::DesiredDistanceToTarget)
        .Field("DesiredDistanceToTarget_k", &Self::DesiredDistanceToTarget_k)
        .Field("DistanceBehindTarget_max", &Self::DistanceBehindTarget_max)
        .Field("DistanceBehindPenalty_k", &Self::DistanceBehindPenalty_k)
        .Field("ActionCameraRaycastMask", &Self::ActionCameraRaycastMask)
        .Field("ActionCameraRaycastMaskDead", &Self::ActionCameraRaycastMaskDead)
        .Field("actionFovChangeRate", &Self::actionFovChangeRate)
        .Field("actionFovHeight", &Self::actionFovHeight)
        .Field("actionFovMin", &Self::actionFovMin)
        .Field("actionFovMax", &Self::actionFovMax)
        .Field("maxInitCameraCount", &Self::maxInitCameraCount)
        .Field("fovAdaptionCurve", &Self::fovAdaptionCurve)
        .Field("fovAdaptionDuration", &Self::fovAdaptionDuration)
        .Field("nearGroundProximity", &Self::nearGroundProximity)
        .Field("nearGroundPitch", &Self::nearGroundPitch)
        .Field("nearGroundWaterPitch", &Self::nearGroundWaterPitch)
        .Field("nearGroundSmoothing", &Self::nearGroundSmoothing)
        .Field("nearGroundMaxPitchSpeed", &Self::nearGroundMaxPitchSpeed)
        .Field("gliderVelocityVectorScale", &Self::gliderVelocityVectorScale)
        .Field("glideHeight", &Self::glideHeight)
        .Field("glideDistance", &Self::glideDistance)
        .Field("glideSmoothPositionTime", &Self::glideSmoothPositionTime)
        .Field("glideSmoothRotationTime", &Self::glideSmoothRotationTime)
        .Field("glideMinVelocityFOV", &Self::glideMinVelocityFOV)
        .Field("glideMaxVelocityFOV", &Self::glideMaxVelocityFOV)
        .Field("glideFieldOfVIewIncrementRate", &Self::glideFieldOfVIewIncrementRate)
        .Field("glideFieldOfVIewDecrementRate", &Self::glideFieldOfVIewDecrementRate)
        .Field("tumbleVelocityVectorScale", &Self::tumbleVelocityVectorScale)
        .Field("tumbleHeight", &Self::tumbleHeight)
        .Field("tumbleDistance", &Self::tumbleDistance)
        .Field("tumbleSmoothPositionTimeMin", &Self::tumbleSmoothPositionTimeMin)
        .Field("tumbleSmoothPositionTimeMax", &Self::tumbleSmoothPositionTimeMax)
        .Field("tumbleSmoothRotationTimeMin", &Self::tumbleSmoothRotationTimeMin)
        .Field("tumbleSmoothRotationTimeMax", &Self::tumbleSmoothRotationTimeMax)
        .Field("tumbleMinVelocityFOV", &Self::tumbleMinVelocityFOV)
        .Field("tumbleMaxVelocityFOV", &Self::tumbleMaxVelocityFOV)
        .Field("tumbleFieldOfVIewIncrementRate", &Self::tumbleFieldOfVIewIncrementRate)
        .Field("tumbleFieldOfVIewDecrementRate", &Self::tumbleFieldOfVIewDecrementRate)
        .Field("tumbleHeightWater", &Self::tumbleHeightWater)
        .Field("tumbleDistanceWater", &Self::tumbleDistanceWater)
        .Field("tuckHeightWater", &Self::tuckHeightWater)
        .Field("tuckDistanceWater", &Self::tuckDistanceWater)
        .Field("minWaterVelocityFOV", &Self::minWaterVelocityFOV)
        .Field("maxWaterVelocityFOV", &Self::maxWaterVelocityFOV)
        .Field("waterVelocityVectorScale", &Self::waterVelocityVectorScale)
        .Field("tuckVelocityVectorScale", &Self::tuckVelocityVectorScale)
        .Field("tuckHeight", &Self::tuckHeight)
        .Field("tuckDistance", &Self::tuckDistance)
        .Field("tuckSmoothPositionTimeMin", &Self::tuckSmoothPositionTimeMin)
        .Field("tuckSmoothPositionTimeMax", &Self::tuckSmoothPositionTimeMax)
        .Field("tuckSmoothRotationTimeMin", &Self::tuckSmoothRotationTimeMin)
        .Field("tuckSmoothRotationTimeMax", &Self::tuckSmoothRotationTimeMax)
        .Field("tuckMinVelocityFOV", &Self::tuckMinVelocityFOV)
        .Field("tuckMaxVelocityFOV", &Self::tuckMaxVelocityFOV)
        .Field("tuckFieldOfVIewIncrementRate", &Self::tuckFieldOfVIewIncrementRate)
        .Field("tuckFieldOfVIewDecrementRate", &Self::tuckFieldOfVIewDecrementRate);
}

// Gives read-only access to the one shared object, so a reference may be kept as long as the
// program runs.
const CameraDynamicsData& CameraDynamicsData::Get() {
    // A static local is set up once, by the first call, even if several threads arrive together.
    // The path is built only then, so the resource root must be settled before the first camera
    // asks; a later change to it has no effect here.
    static const auto DATA = Resources::Require<CameraDynamicsData>(
        Global::ResourceRoot() + "/ObjectData/CameraDynamicsData");
    return *DATA;
}

}  // namespace kerfu
