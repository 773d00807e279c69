/*
 * Runs the camera while it watches from vantage points instead of following. AddActionPoints fills
 * the pool as sections arrive; ActionCamera cuts through UpdateActionPosition when WantsCut asks
 * for it, then eases height, aim and zoom within the shot. ChooseActionPoint filters and ranks the
 * pool, and FindActionPoint makes up a spot when that yields nothing. Each cut resets the timers
 * and the pose that the per-frame steps build on.
 */
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/dynamic_fov.h"
#include "gameplay/camera/gizmo_dummy_xform.h"
#include "gameplay/player/player_controller.h"
#include "world/brasken_world_section.h"

namespace kerfu {
namespace {

// Lifts the made-up spot off the ground that the ray in FindActionPoint may have hit.
constexpr float FALLBACK_HEIGHT = 5;

const CameraDynamicsData& Data() {
    return CameraDynamicsData::Get();
}

}  // namespace

KERFU_COMPONENT(GizmoDummyXForm);

// Clears out dead and inactive points and those of this very section first, or a section added
// again would have its points in the list twice. A section of another type adds none but still
// triggers the clearing.
void CameraController::AddActionPoints(WorldSection* section) {
    // A recycled section brings its points back with it.
    std::erase_if(actionPoints, [&](const GizmoDummyXForm* point) {
        return !point || !point->IsActiveAndEnabled() ||
               point->Object()->IsWithin(section->Object());
    });
    if (const auto* track = dynamic_cast<BraskenWorldSection*>(section)) {
        std::ranges::copy(track->actionCameraPoints, std::back_inserter(actionPoints));
    }
}

void CameraController::ActionCameraStart(bool lineOfSightTest) {
    Object()->Require("ReplayLight")->SetActive(true);
    // A dead doll needs no clear view here, so the best-ranked point is taken even if something
    // blocks it.
    UpdateActionPosition(lineOfSightTest && !PlayerController::instance->dead);
    trackPosition = false;
    firstActionUpdate = false;
}

void CameraController::ActionCamera() {
    if (firstActionUpdate) ActionCameraStart(true);
    // WantsCut runs only once the minimum shot time is over, so its obstruction timer starts
    // counting then: with 2 seconds to wait and 0.5 allowed, a blocked view is left after about
    // 2.5.
    if (Time::Now() > nextActionCamTime && WantsCut()) UpdateActionPosition(true);

    lookAtPoint = target->Position();
    // The cosine of the angle between the view and the target, taken before the camera moves: 1
    // when dead centre, which picks the Min smoothing time below, and 0 at a right angle, which
    // picks Max.
    const float centred =
        glm::dot(Object()->Forward(), Normalized(lookAtPoint - Object()->Position()));
    if (currentActionPoint.y > lookAtPoint.y) {
        currentActionPoint.y = Lerp(currentActionPoint.y, lookAtPoint.y + Data().replayYOffset,
                                    Time::Delta() * Data().replayYLerpRate);
    }
    // The easing may sink the camera with the target, but not below the height of the point that
    // was chosen.
    currentActionPoint.y = std::max(currentActionPoint.y, currentYMin);
    Object()->SetPosition(currentActionPoint);

    targetLookVector = Normalized(lookAtPoint - currentActionPoint);
    Turn(Lerp(Data().replayTargetSmoothTimeMax, Data().replayTargetSmoothTimeMin, centred));
    UpdateActionCameraFieldOfView();
}

// Asks for a cut when the target has got too far ahead in z and is also too distant, or when it
// has been hidden for too long without a break. One clear frame sets the timer back to zero.
bool CameraController::WantsCut() {
    const Vec3 toTarget = target->Position() - Object()->Position();
    if (toTarget.z > Data().replayMaxDistanceBehindZ &&
        glm::length(toTarget) > Data().replayUpdateDistance) {
        return true;
    }
    timeSpentObstructed =
        CanSeeTargetFrom(Object()->Position()) ? 0 : timeSpentObstructed + Time::Delta();
    return timeSpentObstructed > Data().replayMaxTimeForObstruction;
}

bool CameraController::CanSeeTargetFrom(const Vec3& point) const {
    const Vec3 sightLine = point - target->Position();
    return !Physics::Raycast(target->Position(), sightLine, glm::length(sightLine),
                             PlayerController::instance->dead ? Data().ActionCameraRaycastMaskDead
                                                              : Data().ActionCameraRaycastMask);
}

// Starts a new shot. The first cut made after the doll's death is also the last, since it clears
// the flag tested here.
void CameraController::UpdateActionPosition(bool lineOfSightTest) {
    if (!bCanUpdateActionCameraPosition) return;
    shotTime = timeSpentObstructed = 0;
    nextActionCamTime = Time::Now() + Data().replayMinTimeCameraSwap;

    const std::optional<Vec3> chosen = ChooseActionPoint(lineOfSightTest);
    currentActionPoint = chosen ? *chosen : FindActionPoint();
    // Taken before the height is raised below, as it is the floor for the rest of the shot. A
    // point at 10 with the target at 30 starts the camera at 30 and lets it sink to 10 at most.
    currentYMin = currentActionPoint.y;
    if (firstActionPointCount < Data().maxInitCameraCount) {
        ++firstActionPointCount;
    } else {
        currentActionPoint.y = std::max(target->Position().y, currentYMin);
    }

    // Both vectors get the same value, so the new shot faces the target at once rather than
    // swinging round from the old one.
    targetLookVector = currentLookVector = Normalized(target->Position() - currentActionPoint);
    Object()->SetPose(currentActionPoint, LookRotation(currentLookVector, upVector));
    myCamera->fieldOfView = Data().actionFovMax;
    // The follow camera's tilt would push the doll out of a narrow view.
    myCamera->Object()->SetLocalRotation(Quat());
    bCanUpdateActionCameraPosition = !PlayerController::instance->dead;
}

std::optional<Vec3> CameraController::ChooseActionPoint(bool lineOfSightTest) {
    // Points left too far behind in z are dropped from the pool, not just passed over for this
    // cut.
    std::erase_if(actionPoints, [&](const GizmoDummyXForm* point) {
        return !point || target->Position().z - point->Object()->Position().z >
                             Data().replayMaxDistanceBehindForTrim;
    });
    std::vector<GizmoDummyXForm*> candidates;
    for (GizmoDummyXForm* point : actionPoints) {
        const float move = glm::distance(Object()->Position(), point->Object()->Position());
        if (move < Data().replayMinDistanceToMoveCamera) continue;
        if (move > Data().replayMaxDistanceToMoveCamera) continue;
        point->selectionWeighting = Weigh(point->Object()->Position());
        candidates.push_back(point);
    }
    std::ranges::stable_sort(candidates, {}, &GizmoDummyXForm::selectionWeighting);

    // The lowest weight with a clear view wins. The point's own position is returned, not the
    // tested eye, because the caller needs its height as the floor.
    for (const GizmoDummyXForm* point : candidates) {
        Vec3 eye = point->Object()->Position();
        if (firstActionPointCount >= Data().maxInitCameraCount) eye.y = target->Position().y;
        if (!lineOfSightTest || CanSeeTargetFrom(eye)) return point->Object()->Position();
    }
    return std::nullopt;
}

// Lower is better. The last term is positive for a point behind the target and negative for one
// ahead, so with a positive penalty factor points ahead are favoured.
float CameraController::Weigh(const Vec3& point) const {
    const CameraDynamicsData& data = Data();
    const float move = glm::distance(Object()->Position(), point) / data.DistanceToCamera_max;
    const float range = glm::distance(point, target->Position()) / data.DistanceToTarget_max *
                        data.DistanceToTarget_k;
    const float behind = (target->Position().z - point.z) / data.DistanceBehindTarget_max;
    return move * data.DistanceToCamera_k + range +
           std::abs(range - data.DesiredDistanceToTarget) / data.DistanceBehindTarget_max +
           behind * data.DistanceBehindPenalty_k;
}

// Goes against the section's direction from the target until it meets ground: a hit at 12 puts the
// camera 12 away and 5 up, and no hit uses the full range.
Vec3 CameraController::FindActionPoint() const {
    const Vec3 downhill = -PlayerController::instance->sectionDirection;
    const float range = Data().replayUpdateDistance;
    const auto ground =
        Physics::Raycast(target->Position(), downhill, range, collisionMask, Triggers::Ignore);
    return target->Position() + downhill * (ground ? ground->distance : range) +
           UP * FALLBACK_HEIGHT;
}

void CameraController::UpdateActionCameraFieldOfView() {
    shotTime += Time::Delta();
    // Sets how fast the zoom may go, by the shot's age. With a duration of 4, one second in reads
    // the curve at 0.25, and from 4 on it stays at its end.
    const float pace =
        Data().fovAdaptionCurve.Evaluate(Clamp01(shotTime / Data().fovAdaptionDuration));
    ZoomToFrame(*myCamera, target->Position(), Data().actionFovHeight,
                Time::Delta() * Data().actionFovChangeRate * pace,
                {Data().actionFovMin, Data().actionFovMax});
}

}  // namespace kerfu
