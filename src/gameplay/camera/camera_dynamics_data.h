#pragma once

#include "engine/math/curve.h"
#include "engine/scene/layers.h"

namespace kerfu {

template <class T>
class Fields;

/// The tuning of the run camera, in metres, seconds and degrees.
struct CameraDynamicsData {
    /// Where the camera stands and looks, relative to the doll.
    struct Framing {
        static void Declare(Fields<Framing>& type);

        /// How far ahead it looks, along the doll's velocity.
        float velocityVectorScale = 1;
        float height = 2;
        /// Back up the slope.
        float distance = 2;
    };

    /// How it follows in one state. Pairs run from the lowest speed to the highest.
    struct Following {
        static void Declare(Fields<Following>& type);

        Framing dry;
        Framing inWater;
        Vec2 smoothPositionTime;
        Vec2 smoothRotationTime;
        Vec2 fieldOfView;
        /// Degrees per second.
        float widenRate = 5;
        float narrowRate = 30;
    };

    static void Declare(Fields<CameraDynamicsData>& type);
    static const CameraDynamicsData& Get();

    Following tumble = {{3, 2, 3}, {}, {0.1f, 0.05f}, {0.5f, 0.2f}, {35, 90}};
    Following tuck = {{3.5f, 5, 2}, {}, {0.1f, 0.05f}, {0.5f, 0.1f}, {35, 90}};
    Following glide = {{20, 3, 1}, {}, Vec2(0.15f), Vec2(0.15f), {45, 80}, 5, 10};
    Vec2 waterFieldOfView = {65, 75};

    /// Within this height of the ground the camera tilts, to show more of what lies ahead.
    float nearGroundProximity = 10;
    float nearGroundPitch = -7.5f;
    float nearGroundWaterPitch = -15;
    float nearGroundSmoothing = 0.1f;
    float nearGroundMaxPitchSpeed = 15;

    // The action camera.

    /// It cuts when the doll is this far away, and this far past it.
    float replayUpdateDistance = 100;
    float replayMaxDistanceBehindZ = 10;
    /// It also cuts when the doll has been hidden for this long.
    float replayMaxTimeForObstruction = 1;
    float replayMinTimeCameraSwap = 1;
    /// With the doll in the middle of the view, and at right angles to it.
    float replayTargetSmoothTimeMin = 1;
    float replayTargetSmoothTimeMax = 1;
    float replayYLerpRate = 1;
    float replayYOffset = 5;
    float replayMinDistanceToMoveCamera = 10;
    float replayMaxDistanceToMoveCamera = 150;
    float replayMaxDistanceBehindForTrim = 20;
    /// The first cuts keep their point's own height.
    int maxInitCameraCount = 3;

    /// The weights and ranges by which vantage points are scored.
    float distanceToCameraWeight = 1;
    float distanceToCameraMax = 100;
    float distanceToTargetWeight = 0.8f;
    float distanceToTargetMax = 100;
    float desiredDistanceToTarget = 30;
    float distanceBehindTargetMax = 30;
    float distanceBehindPenaltyWeight = 0.6f;

    /// What blocks its view.
    LayerMask actionCameraRaycastMask;
    LayerMask actionCameraRaycastMaskDead;

    /// The height of the view at the doll, which it zooms toward.
    float actionFovHeight = 7;
    float actionFovChangeRate = 20;
    float actionFovMin = 10;
    float actionFovMax = 45;
    /// How the zoom picks up speed after a cut.
    Curve fovAdaptionCurve;
    float fovAdaptionDuration = 1.5f;
};

}  // namespace kerfu
