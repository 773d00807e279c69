/*
 * Drives the doll in the physics step, either as tumbling limbs or as a tucked sphere.
 * OnFixedUpdate measures the speed, caps it and then chooses Tumble, BobInWater or Tuck by the
 * input, stamina and water; a glide bypasses all three. Tuck and Untuck set player->tucking and
 * then call SetTuckedPhysicsState, which carries velocity and spin from one body to the other so
 * that the doll keeps its motion. The bounces at the end add their push to whichever body is being
 * simulated.
 */
#include "core/game_manager.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/doll/driver.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/effects/sounds.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/hazards/bounce_trigger.h"
#include "gameplay/hazards/buoyant.h"
#include "gameplay/player/player_controller.h"
#include "world/brasken_world_section.h"

namespace kerfu {
namespace {

// Anything solid this close ahead stops the push, so that the doll isn't ground into walls.
constexpr float OBSTRUCTION_RANGE = 5;
constexpr float WATER_STEER_SCALE = 2;
constexpr float TUMBLE_ANGULAR_DRAG = 0.05f;
// The main body alone takes the sphere's spin, and has to share it with all the limbs.
constexpr float UNTUCK_SPIN_SCALE = 3;
// The share of a bounce that may go sideways.
constexpr float MAX_BOUNCE_DRIFT = 0.1f;
constexpr float DOWN_FORCE = 150;
constexpr float DOWN_FORCE_SECONDS = 3;

// A doll that has turned round has its right axis pointing to the world's left, and a local torque
// about that axis rolls it the other way. Callers choose their torque by this.
bool FacesDownhill(const SceneObject& body) {
    return body.Right().x > 0;
}

// Keeps the sphere from moving or hitting anything while the limbs or the glider carry the doll.
void Park(Body& sphere) {
    sphere.detectCollisions = false;
    sphere.kinematic = true;
}

}  // namespace

Vec3 PlayerController::GetCurrentVelocity() const {
    if (glider && AbilityManager::IsAbilityActive(AbilityType::Glider)) {
        return glider->velocityVector;
    }
    return (Tucking() ? tuckSphereRBody : playerRBody)->velocity;
}

void PlayerController::OnFixedUpdate() {
    if (!GameManager::instance->gameStarted || player->bGhost) return;
    currentMag = GetCurrentVelocityMagnitude();
    if (AbilityManager::IsAbilityActive(AbilityType::Glider)) {
        // The sphere is parked without Untuck, which would also set the limbs loose.
        if (Tucking()) Park(*tuckSphereRBody);
        player->tucking = false;
        return;
    }

    UpdateWaterState();
    if (const float limit = PlayerPhysics().maxMagnitude; currentMag > limit) {
        tuckSphereRBody->velocity = ClampLength(tuckSphereRBody->velocity, limit);
        playerRBody->velocity = ClampLength(playerRBody->velocity, limit);
    }
    // Comes after the cap, so that a dead doll flung about by a tornado still keeps to the speed
    // limit.
    if (dead) return;

    if (!doubleTouchInput || tuckBurntOut) {
        Tumble();
        // With the default limit of 10, a drop from 25 to 12 between two steps hurts and a drop
        // from 25 to 16 doesn't.
        if (lastMag - currentMag > magLossPainLimit) {
            PlaySoundAt(SoundType::PlayerHurt, player->voiceXForm);
        }
    } else if (inWater) {
        BobInWater();
    } else if (Time::Now() > nextTuckTime) {
        Tuck();
    }
    lastMag = currentMag;
}

void PlayerController::UpdateWaterState() {
    const bool wet = tuckSphereBuoyancy->inWater || mainBodyBuoyancy->inWater;
    // The timers are armed only when the state changes. Going in delays the first bob, coming out
    // delays the next tuck.
    if (wet == inWater) return;
    inWater = wet;
    if (wet) {
        nextWaterBob = Time::Now() + PlayerPhysics().waterBobDelay;
    } else {
        nextTuckTime = Time::Now() + PlayerPhysics().waterTuckDelay;
    }
}

void PlayerController::BobInWater() {
    // In water the double touch doesn't tuck: it opens the doll up and, after the delay, pushes it
    // upwards.
    Untuck();
    if (Time::Now() > nextWaterBob) playerRBody->AddForce(UP * PlayerPhysics().waterBobforce);
}

void PlayerController::Tumble() {
    Untuck();
    const PlayerPhysicsData& data = PlayerPhysics();
    // Both sides can be held here, when stamina is burnt out for instance. The sideways forces and
    // twists then cancel out, while the tumbling torque is applied twice.
    if (steerLeft) SteerRagdoll(-1);
    if (steerRight) SteerRagdoll(1);

    const bool obstructed = ForwardObstruction();
    // Too much speed is braked even in front of an obstacle. Below that, the push ahead has one
    // strength under minMagnitude and another above it, and is dropped when the way is blocked.
    if (currentMag > data.maxTumbleMagnitude) {
        playerRBody->AddForce(-Normalized(playerRBody->velocity) * data.brakingForce);
    } else if (!obstructed) {
        const bool slow = currentMag < data.minMagnitude;
        playerRBody->AddForce(FORWARD *
                              (slow ? data.minMagTumblePushForce : data.tumbleForwardForce));
    }
    if (!mainBodyBuoyancy->inWater && !obstructed) {
        playerRBody->AddForce(data.tumbleDownForceVector * data.tumbleDownForce);
        playerRBody->AddLocalTorque((FacesDownhill(*playerXForm) ? RIGHT : -RIGHT) *
                                    data.tuckTorqueForward);
    }
    lastMainBodyVelocity = playerRBody->velocity;
}

void PlayerController::SteerRagdoll(float side) {
    const PlayerPhysicsData& data = PlayerPhysics();
    // Water doubles the sideways force alone; the two torques below stay as they are.
    const float power = player->GetSkillOutputValue(SkillType::SteeringPower) *
                        (mainBodyBuoyancy->inWater ? WATER_STEER_SCALE : 1);
    playerRBody->AddForce(RIGHT * (side * data.steerForce * power));
    playerRBody->AddTorque(playerXForm->Up() * (side * data.twistTorque));
    playerRBody->AddLocalTorque(RIGHT * data.steerTumbleTorque);
}

void PlayerController::Tuck() {
    const PlayerPhysicsData& data = PlayerPhysics();
    // Tuck runs again for each step of a held double touch, but this block only on entry. The
    // limbs are handed over before the blend begins to pose them.
    if (!Tucking()) {
        // OnFixedUpdate tests this time before calling Tuck, so after the first push the sphere
        // rolls on unaided until the delay is over.
        nextTuckTime = Time::Now() + data.waterTuckDelay;
        player->tucking = true;
        SetTuckedPhysicsState(true);
        // Settled once for the whole tuck, so that the torque can't change direction while the
        // doll rolls.
        tuckForward = FacesDownhill(*playerXForm);
        InitTuckAnimation();
    }
    Body& sphere = *tuckSphereRBody;
    sphere.maxAngularVelocity = data.maxAngularVelocity;
    sphere.AddLocalTorque(RIGHT * (tuckForward ? data.tuckTorqueForward : data.tuckTorqueBackward));
    if (!ForwardObstruction()) {
        const float push =
            currentMag < data.minMagnitude ? data.minMagTuckPushForce : data.tuckedForwardForce;
        sphere.AddForce(FORWARD * push * player->GetSkillOutputValue(SkillType::MoveSpeed));
        if (!tuckSphereBuoyancy->inWater) {
            sphere.AddForce(data.tuckDownForceVector * data.tuckDownForce);
        }
    }
    if (Time::Now() > nextTuckBounceTime) CheckTuckBounce();
    lastTuckSphereVelocity = sphere.velocity;
}

// Tumble and BobInWater call this in each step; it does nothing unless the doll is tucked.
void PlayerController::Untuck() {
    if (!Tucking()) return;
    player->tucking = false;
    SetTuckedPhysicsState(false);
}

bool PlayerController::ForwardObstruction() {
    return Physics::Raycast(playerXForm->Position(), FORWARD, OBSTRUCTION_RANGE,
                            PlayerPhysics().obstructionLayers, Triggers::Ignore)
        .has_value();
}

void PlayerController::SetTuckedPhysicsState(bool tucked) {
    Body& sphere = *tuckSphereRBody;
    if (tucked) {
        // Read from the main body before SetKinematic takes the limbs out of the simulation.
        sphere.velocity = lastMainBodyVelocity = playerRBody->velocity;
        sphere.angularVelocity = playerRBody->angularVelocity;
        sphere.detectCollisions = true;
        sphere.kinematic = false;
        player->SetKinematic(true, Vec3(0));
        player->EnterSphere(*tuckSphere);
        return;
    }
    // The blend has to stop first, or UpdateTuckBlend would go on posing limbs that the simulation
    // moves again.
    EndTuckBlend();
    lastTuckSphereVelocity = sphere.velocity;
    Park(sphere);
    player->SetDragState(PlayerPhysics().tumbleDrag);
    player->Object()->SetParent(nullptr);
    player->SetKinematic(false, lastTuckSphereVelocity);
    playerRBody->angularDrag = TUMBLE_ANGULAR_DRAG;
    // A sphere spinning at 4 hands the main body 12.
    playerRBody->angularVelocity = sphere.angularVelocity * UNTUCK_SPIN_SCALE;
    StartRoutine(DelayDriverLayerCollisionWithSelf());
}

Routine PlayerController::DelayDriverLayerCollisionWithSelf() {
    const int layer = playerXForm->Layer();
    // The switch holds for the whole layer, so anything else on it collides with its own kind
    // during this time too.
    Physics::SetLayersCollide(layer, layer, true);
    co_await Seconds(exitTuckSelfCollisionDelay);
    Physics::SetLayersCollide(layer, layer, false);
}

Routine PlayerController::StartDownForce() {
    for (float time = 0; time < DOWN_FORCE_SECONDS; time += Time::Delta()) {
        // A paused frame adds nothing, since forces would pile up until the next step.
        if (Time::Delta() > 0) playerRBody->AddForce(-UP * DOWN_FORCE);
        co_await NextFrame();
    }
}

Vec3 PlayerController::BounceDirection(const Body& body) {
    // Section directions point up the slope, hence the minus signs. The smoothed direction serves
    // only until a section is known.
    const Vec3 downhill = currentSection ? -currentSection->sectionDirection : -sectionDirection;
    const Vec3 slope = AngleAxis(PlayerPhysics().bounceAngle, RIGHT) * downhill;
    // The sideways part comes from the body's own velocity, cut to a tenth: 3 becomes 0.1, and
    // -0.04 stays as it is.
    return {std::clamp(body.velocity.x, -MAX_BOUNCE_DRIFT, MAX_BOUNCE_DRIFT), slope.y, slope.z};
}

// With a minimum of 10 and a maximum of 30, a wish for 4 gives 10, 20 stays 20 and 50 gives 30.
float PlayerController::BounceStrength(float wanted) {
    const PlayerPhysicsData& data = PlayerPhysics();
    return wanted < data.minMagnitude ? data.minMagnitude : std::min(wanted, data.maxBounceMag);
}

void PlayerController::CheckTuckBounce() {
    const PlayerPhysicsData& data = PlayerPhysics();
    const auto hit =
        Physics::Raycast(playerXForm->Position(), -UP, data.tuckGroundBounceMinDistance,
                         data.obstructionLayers, Triggers::Ignore);
    // A miss leaves nextTuckBounceTime alone, so the next call from Tuck tries again at once.
    if (!hit) return;

    const Vec3 direction = BounceDirection(*tuckSphereRBody);
    if (!player->bGhost) {
        const auto* pad = hit->collider->Object()->Get<BounceTrigger>();
        // The bounce is added to the present velocity. A pad sets its own direction and strength;
        // plain ground returns a share of the doll's speed along the slope.
        tuckSphereRBody->velocity +=
            pad ? pad->forceDirection * BounceStrength(pad->bounceForce)
                : direction * BounceStrength(currentMag * data.tuckGroundBounceForceScale);
        onBounce.Raise();
    }
    FXManager::instance->CreateFX(FXType::SmallDustImpact, hit->point, LookRotation(direction));
    PlaySoundOn(SoundType::Bounce, player->voiceXForm);
    nextTuckBounceTime = Time::Now() + data.tuckBounceDelay;
}

void PlayerController::LavaBounce() {
    if (player->bGhost) return;
    const float strength = BounceStrength(currentMag * PlayerPhysics().tuckGroundBounceForceScale);
    if (Tucking()) {
        tuckSphereRBody->velocity += BounceDirection(*tuckSphereRBody) * strength;
    } else if (!glider->bGliderActive) {
        // Limbs let loose under a flying glider would be dragged along through the ground.
        player->SetKinematic(false, BounceDirection(*playerRBody) * strength);
    }
    onBounce.Raise();
}

}  // namespace kerfu
