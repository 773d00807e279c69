/*
 * Runs a glider's flight from opening to break-up: TakeOn hangs the doll on it, Activate resets
 * the flight state, and Deactivate shatters the wing and hands the doll to physics. While
 * bGliderActive is set, OnLateUpdate steers and moves the glider, then blends the pilot's pose and
 * measures the velocity. A ghost skips the steering but is still animated and measured. Physics
 * steps only record positions, which the break-up uses to bring the doll back out of whatever it
 * hit.
 */
#include "gameplay/glider/glider_controller.h"

#include "core/android/marlok_haptic.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/doll/driver.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/effects/sounds.h"
#include "gameplay/glider/glider_part.h"
#include "gameplay/player/player_controller.h"
#include "world/brasken_world_section.h"

namespace kerfu {
namespace {

constexpr float OPENING_SPEED_SCALE = 0.35f;
// Metres kept between the centre of a rescued limb and the surface it had passed through.
constexpr float LIMB_CLEARANCE = 0.3f;
constexpr float MAX_FRAGMENT_SPEED = 50;

// It moves in the late phase, and must have done so before the camera follows it.
constexpr int GLIDER_ORDER = -5;

}  // namespace

KERFU_COMPONENT(GliderController);

void GliderController::Declare(Fields<GliderController>& type) {
    using Self = GliderController;
    type.Order(GLIDER_ORDER)
        .Field("steerRate", &Self::steerRate)
        .Field("steerLevelRate", &Self::steerLevelRate)
        .Field("forwardRate", &Self::forwardRate)
        .Field("maxForwardSpeedScale", &Self::maxForwardSpeedScale)
        .Field("minForwardSpeedScale", &Self::minForwardSpeedScale)
        .Field("accelerationRate", &Self::accelerationRate)
        .Field("deccelerationRate", &Self::deccelerationRate)
        .Field("pitchRate", &Self::pitchRate)
        .Field("pitchLevelRate", &Self::pitchLevelRate)
        .Field("pitchSteerLevelRate", &Self::pitchSteerLevelRate)
        .Field("rollRate", &Self::rollRate)
        .Field("yawRate", &Self::yawRate)
        .Field("pitchCurveRate", &Self::pitchCurveRate)
        .Field("rollCurveRate", &Self::rollCurveRate)
        .Field("yawCurveRate", &Self::yawCurveRate)
        .Field("maxAltitude", &Self::maxAltitude)
        .Field("downForce", &Self::downForce)
        .Field("downForceIncRate", &Self::downForceIncRate)
        .Field("downForceDecRate", &Self::downForceDecRate)
        .Field("orientationXConstraint", &Self::orientationXConstraint)
        .Field("orientationYConstraint", &Self::orientationYConstraint)
        .Field("orientationZConstraint", &Self::orientationZConstraint)
        .Field("minPitchAngle", &Self::minPitchAngle)
        .Field("maxPitchAngle", &Self::maxPitchAngle)
        .Field("pitchOffsetLerpRate", &Self::pitchOffsetLerpRate)
        .Field("maxRollAngle", &Self::maxRollAngle)
        .Field("maxYawAngle", &Self::maxYawAngle)
        .Field("pilotXBlendRate", &Self::pilotXBlendRate)
        .Field("pilotYBlendRate", &Self::pilotYBlendRate)
        .Field("safeCollisionLayers", &Self::safeCollisionLayers);
}

void GliderController::OnCreate() {
    rBody = Object()->Require<Body>();
    meshParent = Object()->Require("Mesh");
    partsParent = Object()->Require("GliderParts");
    for (GliderPart* part : partsParent->GetAllInChildren<GliderPart>()) parts.emplace_back(part);
}

void GliderController::UseInCave() {
    // Looked up by name rather than through partsParent, so this does not depend on OnCreate
    // having run.
    Object()->Require("GliderParts")->SetActive(false);
    for (Trail* trail : Object()->GetAllInChildren<Trail>()) trail->SetEnabled(false);
}

// Call this before Activate, which finds its driver by searching the glider's children. The parent
// is set first because the zero pose is relative to it.
void GliderController::TakeOn(Driver& pilot) {
    pilot.Object()->SetParent(Object()->Require("Attatchment"));
    pilot.Object()->SetLocalPose(Vec3(0), Quat());
    pilot.myAnimator->SetEnabled(true);
    pilot.myAnimator->Play("Gliding");
    // At once: until the pose is applied, the limbs lie as far off as the doll has tumbled.
    pilot.myAnimator->Evaluate(0);
}

// Clears what the last flight left behind. It does not set bGliderActive, and until that is set
// OnLateUpdate does nothing.
void GliderController::Activate() {
    MarlokHaptic::Short();
    Object()->SetActive(true);
    partsParent->SetActive(false);
    meshParent->SetActive(true);

    if (const BraskenWorldSection* section = PlayerController::instance->currentSection) {
        // The course runs against sectionDirection, hence the minus. Without a section the glider
        // keeps the rotation it has.
        Object()->SetRotation(LookRotation(-section->sectionDirection));
    }
    lastNormalizedVelocityScale = currentVelocityScale = OPENING_SPEED_SCALE;
    steerInput = currentDownForceScale = 0;
    leftDownFirst = rightDownFirst = doubleTouch = false;
    noInput = true;
    // All three start at the same spot; an old lastPosition would show up as a huge velocity in
    // the first frame, and an old clearPosition would send the rescue rays from the previous
    // flight's end.
    clearPosition = steppedPosition = lastPosition = Object()->Position();
    velocityVector = startVelocity;

    // They would reach back to where the glider last was.
    for (Trail* trail : Object()->GetAllInChildren<Trail>()) trail->Clear();

    driver = Object()->GetInChildren<Driver>();
    // The flight code sets the pose itself, so physics must not move the body. Collisions come
    // back on here because BreakApartGlider switched them off.
    rBody->kinematic = true;
    rBody->detectCollisions = true;
    Object()->Require<SoundSource>("OpenSound")->Play();
    Object()->Require<ParticleSystem>("OpenEffect")->Play();
}

// The order matters: the limbs must be clear of the surface before SetKinematic(false) lets
// physics have them. The doll leaves with the speed the glider had along its nose.
void GliderController::Deactivate() {
    BreakApartGlider();
    PullPilotClear();
    driver->SetKinematic(false, ForwardVelocity());
}

void GliderController::OnFixedUpdate() {
    // After steps at 10, 11 and 12 metres, steppedPosition is 12 and clearPosition is 11, so there
    // is a full step to spare when a crash is noticed.
    clearPosition = std::exchange(steppedPosition, Object()->Position());
}

void GliderController::PullPilotClear() const {
    // A crash is noticed up to a step late, and limbs let go under the ground would fall forever.
    SceneObject& doll = *driver->Object();
    for (const Body* limb : driver->limbs) {
        const Vec3 position = limb->CenterOfMass();
        // The ray runs from the last clear place to the limb, so a hit means that a surface lies
        // between them. The inverted mask picks the layers whose touch is a crash.
        const auto surface = Physics::Raycast(clearPosition, position - clearPosition,
                                              glm::distance(position, clearPosition),
                                              {~safeCollisionLayers.bits}, Triggers::Ignore);
        if (!surface) continue;
        // A limb 0.5 m below flat ground gives 0.5 + 0.3, so the doll rises by 0.8 m. The whole
        // doll is moved, not the single limb, which keeps its pose together.
        const float depth = glm::dot(surface->point - position, surface->normal) + LIMB_CLEARANCE;
        doll.SetPosition(doll.Position() + surface->normal * depth);
    }
}

void GliderController::BreakApartGlider() {
    MarlokHaptic::Long();
    meshParent->SetActive(false);
    // What stays behind is unseen, and must not collect pickups or splash.
    rBody->detectCollisions = false;

    partsParent->SetActive(true);
    for (GliderPart* part : parts) {
        // The cap limits only the fragments: at 60 metres per second they fly off at 50, while the
        // doll keeps 60.
        part->Detatch(ClampLength(ForwardVelocity(), MAX_FRAGMENT_SPEED));
    }
    PlaySoundAt(SoundType::TreeHit, Object());
    PlaySoundAt(SoundType::Bounce, Object());
    FXManager::instance->CreateFX(FXType::GliderPickup, Object()->Position(), Object()->Rotation());
}

Vec3 GliderController::ForwardVelocity() const {
    // With a forwardRate of 40 and a scale of 0.5 this is 20 metres per second along the nose.
    return Object()->Forward() * (forwardRate * currentVelocityScale);
}

void GliderController::OnLateUpdate() {
    if (!bGliderActive) return;
    if (!bGhost) {
        ProcessInput();
        AddForces();
    }
    Animate();
    // Measured from the movement itself, so it also holds for a ghost that a recording moves. The
    // test avoids a division by zero while time stands still.
    if (Time::Delta() > 0) velocityVector = (Object()->Position() - lastPosition) / Time::Delta();
    lastPosition = Object()->Position();
}

void GliderController::Animate() {
    currentPilotX = Lerp(currentPilotX, steerInput, Time::Delta() * pilotXBlendRate);
    if (!bGhost) {
        // Moves at a steady rate: at 2 per second, going from upright to diving takes one second.
        // For a ghost the value is left as it was set.
        currentPilotY =
            MoveTowards(currentPilotY, doubleTouch ? 1 : -1, Time::Delta() * pilotYBlendRate);
    }
    if (!driver) return;
    driver->myAnimator->SetFloat("GlideX", currentPilotX);
    driver->myAnimator->SetFloat("GlideY", currentPilotY);
}

void GliderController::OnTriggerEnter(Collider& other) {
    const int layer = other.Object()->Layer();
    if (!bGliderActive || bGhost || safeCollisionLayers.Contains(layer)) return;
    // The shield opens the way through the Destructible layer alone; other layers that are not
    // listed as safe still end the flight.
    const bool smashesThrough = layer == Layers::Find("Destructible") &&
                                AbilityManager::IsAbilityActive(AbilityType::PowerShield);
    if (!smashesThrough) PlayerController::instance->CrashGlider();
}

}  // namespace kerfu
