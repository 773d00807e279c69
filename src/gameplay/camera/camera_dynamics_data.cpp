#include "gameplay/camera/camera_dynamics_data.h"

#include "core/global.h"
#include "engine/scene/fields.h"

namespace kerfu {

void CameraDynamicsData::Framing::Declare(Fields<Framing>& type) {
    type.Field("velocityVectorScale", &Framing::velocityVectorScale)
        .Field("height", &Framing::height)
        .Field("distance", &Framing::distance);
}

void CameraDynamicsData::Following::Declare(Fields<Following>& type) {
    using Self = Following;
    type.Field("dry", &Self::dry)
        .Field("inWater", &Self::inWater)
        .Field("smoothPositionTime", &Self::smoothPositionTime)
        .Field("smoothRotationTime", &Self::smoothRotationTime)
        .Field("fieldOfView", &Self::fieldOfView)
        .Field("widenRate", &Self::widenRate)
        .Field("narrowRate", &Self::narrowRate);
}

void CameraDynamicsData::Declare(Fields<CameraDynamicsData>& type) {
    using Self = CameraDynamicsData;
    type.Field("tumble", &Self::tumble)
        .Field("tuck", &Self::tuck)
        .Field("glide", &Self::glide)
        .Field("waterFieldOfView", &Self::waterFieldOfView)
        .Field("nearGroundProximity", &Self::nearGroundProximity)
        .Field("nearGroundPitch", &Self::nearGroundPitch)
        .Field("nearGroundWaterPitch", &Self::nearGroundWaterPitch)
        .Field("nearGroundSmoothing", &Self::nearGroundSmoothing)
        .Field("nearGroundMaxPitchSpeed", &Self::nearGroundMaxPitchSpeed)
        .Field("replayUpdateDistance", &Self::replayUpdateDistance)
        .Field("replayMaxDistanceBehindZ", &Self::replayMaxDistanceBehindZ)
        .Field("replayMaxTimeForObstruction", &Self::replayMaxTimeForObstruction)
        .Field("replayMinTimeCameraSwap", &Self::replayMinTimeCameraSwap)
        .Field("replayTargetSmoothTimeMin", &Self::replayTargetSmoothTimeMin)
        .Field("replayTargetSmoothTimeMax", &Self::replayTargetSmoothTimeMax)
        .Field("replayYLerpRate", &Self::replayYLerpRate)
        .Field("replayYOffset", &Self::replayYOffset)
        .Field("replayMinDistanceToMoveCamera", &Self::replayMinDistanceToMoveCamera)
        .Field("replayMaxDistanceToMoveCamera", &Self::replayMaxDistanceToMoveCamera)
        .Field("replayMaxDistanceBehindForTrim", &Self::replayMaxDistanceBehindForTrim)
        .Field("maxInitCameraCount", &Self::maxInitCameraCount)
        .Field("distanceToCameraWeight", &Self::distanceToCameraWeight)
        .Field("distanceToCameraMax", &Self::distanceToCameraMax)
        .Field("distanceToTargetWeight", &Self::distanceToTargetWeight)
        .Field("distanceToTargetMax", &Self::distanceToTargetMax)
        .Field("desiredDistanceToTarget", &Self::desiredDistanceToTarget)
        .Field("distanceBehindTargetMax", &Self::distanceBehindTargetMax)
        .Field("distanceBehindPenaltyWeight", &Self::distanceBehindPenaltyWeight)
        .Field("actionCameraRaycastMask", &Self::actionCameraRaycastMask)
        .Field("actionCameraRaycastMaskDead", &Self::actionCameraRaycastMaskDead)
        .Field("actionFovHeight", &Self::actionFovHeight)
        .Field("actionFovChangeRate", &Self::actionFovChangeRate)
        .Field("actionFovMin", &Self::actionFovMin)
        .Field("actionFovMax", &Self::actionFovMax)
        .Field("fovAdaptionCurve", &Self::fovAdaptionCurve)
        .Field("fovAdaptionDuration", &Self::fovAdaptionDuration);
}

const CameraDynamicsData& CameraDynamicsData::Get() {
    static const auto DATA = Resources::Require<CameraDynamicsData>(
        Global::ResourceRoot() + "/ObjectData/CameraDynamicsData");
    return *DATA;
}

}  // namespace kerfu
