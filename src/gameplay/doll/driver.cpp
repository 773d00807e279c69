/*
 * Runs a rag doll from its creation to the player's death. Creation gathers the limbs and freezes
 * them; later calls let them go, push them off or hang the doll in a sphere. Physics steps measure
 * the ground below the player. Late updates then take one of three paths: a ghost gets no marker,
 * a dead player gets stars in place of the marker, and a living one has the landing marker placed
 * and, if crashed, is rolled about. Both kinds of update read the shared `PlayerController`;
 * without one, the ground data stays as it was and the marker is hidden.
 */
#include "gameplay/doll/driver.h"

#include "core/data/player_skill_set.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/doll/dizzy_stars.h"
#include "gameplay/doll/driver_info.h"
#include "gameplay/doll/landing_marker.h"
#include "gameplay/doll/player_costume.h"
#include "gameplay/effects/sounds.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/player/player_controller.h"
#include "replay/brasken_replay_manager.h"
#include "screens/run/photo/screenshot_screen.h"

namespace kerfu {
namespace {

const Vec3 PUSH_OFF_VELOCITY(0, 1.75f, 5);

// The ray starts this far above the player, so that ground level with the player, or a little
// higher, still lies ahead of it.
constexpr float GROUND_PROBE_LIFT = 5;
constexpr float GROUND_PROBE_LENGTH = 500;

// Down and a little ahead, where a falling doll is going to land.
const Vec3 LANDING_DIRECTION(0, -9, 1);
constexpr float LANDING_RANGE = 100;

LayerMask GroundLayers() {
    static const LayerMask LAYERS = LayerMask::Of({"Water", "Ground", "Hazard"});
    return LAYERS;
}

}  // namespace

KERFU_COMPONENT(Driver);

void Driver::Declare(Fields<Driver>& type) {
    type.Field("myInfo", &Driver::myInfo)
        .Field("driversHead", &Driver::driversHead)
        .Field("dizzyStars", &Driver::dizzyStars)
        .Field("capsuleAttatchmentPoint", &Driver::capsuleAttatchmentPoint)
        .Field("voiceXForm", &Driver::voiceXForm)
        .Field("targetMarker", &Driver::targetMarker)
        .Field("restMag", &Driver::restMag)
        .Field("setKinematicOnStart", &Driver::setKinematicOnStart)
        .Field("crashed", &Driver::crashed)
        .Field("bodyRollForce", &Driver::bodyRollForce)
        .Field("minRollDirectionDuration", &Driver::minRollDirectionDuration)
        .Field("maxRollDirectionDuration", &Driver::maxRollDirectionDuration)
        .Field("currentExpression", &Driver::currentExpression)
        .Method("ChangeExpression", &Driver::ChangeExpression);
}

void Driver::OnCreate() {
    costume = Object()->Require<PlayerCostume>();
    // The parts are bound to their limbs first, as the saved costume is put on through those
    // parts.
    costume->SetSceneLimbFilters();
    costume->ApplySavedCostume();

    myAnimator = Object()->Require<Animator>();
    abilityManager = Object()->Get<AbilityManager>();
    mainBody = Object()->Require<Body>("Chest");
    pelvis = Object()->Require<Body>("Chest/Waist");
    for (Body* limb : Object()->GetAllInChildren<Body>()) limbs.emplace_back(limb);

    // Each face is a child of the head named after its enumerator, and only the current one is
    // left showing. A new expression needs such a child and a larger `expressions` array.
    for (size_t index = 0; index < expressions.size(); ++index) {
        const auto expression = static_cast<FaceExpression>(index);
        expressions[index] = Object()->Require("Chest/Head")->Require(EnumName(expression));
        expressions[index]->SetActive(expression == currentExpression);
    }
    // Freezes the doll until it is let go. This goes through `limbs`, so it has to come after they
    // are gathered.
    SetKinematic(true, Vec3(0));
    targetMarker->Hide();
}

void Driver::OnEnable() {
    LendVoice();
}

void Driver::OnStart() {
    LendVoice();
}

// Called on enable and again on start: a call that finds no audio manager does nothing, and the
// other can make up for it.
void Driver::LendVoice() const {
    AudioManager* audio = AudioManager::instance;
    if (!audio) return;
    audio->SetClipArray(myInfo->shortScreams, SoundType::ShortScream);
    audio->SetClipArray(myInfo->screams, SoundType::PlayerScream);
    audio->SetClipArray(myInfo->hurtSounds, SoundType::PlayerHurt);
}

bool Driver::IsPlayer() const {
    return PlayerController::instance && PlayerController::instance->player == this;
}

// All limbs get the same velocity, so they set off together instead of tugging at one another.
void Driver::SetPhysicsState(bool kinematic, const Vec3& velocity, bool collisions,
                             bool interpolation) {
    for (Body* limb : limbs) {
        limb->interpolate = interpolation;
        limb->detectCollisions = collisions;
        limb->velocity = velocity;
        limb->kinematic = kinematic;
    }
}

void Driver::SetKinematic(bool state, const Vec3& velocity) {
    SetPhysicsState(state, velocity, !state, !state);
}

void Driver::SetDragState(float drag) {
    for (Body* limb : limbs) limb->drag = drag;
}

void Driver::SetCollisionState(bool collisions) {
    for (Body* limb : limbs) limb->detectCollisions = collisions;
}

// If `setKinematicOnStart` is set, the limbs stay kinematic with their collisions off, even though
// they are handed a velocity.
void Driver::PushOff() {
    SetKinematic(setKinematicOnStart, PUSH_OFF_VELOCITY);
}

void Driver::GameStarted() {
    ChangeExpression(FaceExpression::Shock);
    myAnimator->SetEnabled(false);
}

void Driver::EnterSphere(SceneObject& sphere) {
    sphere.SetPose(capsuleAttatchmentPoint->Position(), capsuleAttatchmentPoint->Rotation());

    // The root catches up first. Spinning kilometres from it, the limbs would shake with rounding.
    SceneObject& torso = *mainBody->Object();
    // Read before the root moves, because the torso hangs below it. With the root at z = 0 and the
    // torso at z = 900, moving the root to 900 would carry the torso on to 1800; writing the saved
    // position back keeps it at 900.
    const Vec3 position = torso.Position();
    Object()->SetPosition(position);
    torso.SetPosition(position);
    Object()->SetParent(&sphere);
}

// The old face is hidden unless it is also the new one, so asking for the face already shown
// doesn't switch it off and on. `currentExpression` changes last, since it is what finds the old
// face.
void Driver::ChangeExpression(FaceExpression expression) {
    expressions[static_cast<size_t>(currentExpression)]->SetActive(expression == currentExpression);
    expressions[static_cast<size_t>(expression)]->SetActive(true);
    currentExpression = expression;
}

bool Driver::TorsoAtRest() const {
    return glm::length(mainBody->velocity) <= restMag;
}

// Stricter than `TorsoAtRest`: a single limb faster than `restMag` is enough to make it false.
// Spin isn't looked at, and a doll without limbs counts as at rest.
bool Driver::BodyAtRest() const {
    return std::ranges::all_of(
        limbs, [&](const Body* limb) { return glm::length(limb->velocity) <= restMag; });
}

float Driver::GetSkillOutputValue(SkillType skill) const {
    return PlayerSkillSet::Instance().GetSkillOutputValue(skill);
}

void Driver::UpdateGroundData() {
    if (!PlayerController::instance) return;
    const Vec3 position = PlayerController::instance->playerXForm->Position();
    const auto hit = Physics::Raycast(position + UP * GROUND_PROBE_LIFT, -UP, GROUND_PROBE_LENGTH,
                                      GroundLayers());
    // Takes the lift off again: a hit at 12 means ground 7 below the player, and a hit at 3 gives
    // -2, ground 2 above. With no hit the distance is the full 500 and `groundLayer` keeps its
    // last value.
    groundDistance = hit ? hit->distance - GROUND_PROBE_LIFT : GROUND_PROBE_LENGTH;
    groundPosition = position - UP * groundDistance;
    if (hit) groundLayer = hit->collider->Object()->Layer();
}

void Driver::OnLateUpdate() {
    // Tested before death, so that a ghost gets no stars when the player dies.
    if (bGhost || !PlayerController::instance) {
        targetMarker->Hide();
    } else if (PlayerController::instance->dead) {
        targetMarker->Hide();
        CreateDizzyStars();
    } else {
        if (crashed) RollAround();
        if (currentExpression == FaceExpression::Wince) {
            ChangeExpression(starsCreated ? FaceExpression::Relief : FaceExpression::Shock);
        }
        UpdateGroundMarker();
    }
}

void Driver::UpdateGroundMarker() const {
    const PlayerController& player = *PlayerController::instance;
    const bool unwanted = crashed || !GameManager::instance->gameStarted ||
                          (player.glider && player.glider->bGliderActive) ||
                          ScreenshotScreen::active || BraskenReplayManager::PlayingReplay();
    const Vec3 position = player.playerXForm->Position();
    // An unwanted marker skips the ray and ends up like a miss, hidden. The ray goes one ahead for
    // nine down, so over level ground 45 below, the marker lies 5 ahead of the player.
    const auto hit =
        unwanted ? std::nullopt
                 : Physics::Raycast(position, LANDING_DIRECTION, LANDING_RANGE, GroundLayers());
    if (hit) {
        targetMarker->Show(*hit, position, PlayerController::Tucking());
    } else {
        targetMarker->Hide();
    }
}

void Driver::CreateDizzyStars() {
    // This is reached on every late update while the player is dead; the flag lets the first call
    // through and turns the later ones away.
    if (std::exchange(starsCreated, true)) return;
    SceneObject* stars = Instantiate(dizzyStars, driversHead->Position(), Quat());
    stars->Require<DizzyStars>()->head = driversHead->Require("DizzyStarsPos");
}

void Driver::RollAround() {
    // A `rollChangeTime` of 0 marks the first call, which only draws a time, with no turn and no
    // cry. If 2.5 seconds are drawn at time 10, the doll turns over on the first call after 12.5.
    if (Time::Now() > rollChangeTime) {
        if (rollChangeTime != 0) {
            rollingLeft = !rollingLeft;
            PlaySoundOn(SoundType::PlayerHurt, driversHead);
            ChangeExpression(FaceExpression::Wince);
        }
        rollChangeTime =
            Time::Now() + Random::Range(minRollDirectionDuration, maxRollDirectionDuration);
    }
    // Chest and waist are turned the same way, each about its own up axis rather than the world's,
    // so the roll follows the body however it lies.
    for (Body* body : {pelvis.Get(), mainBody.Get()}) {
        body->AddLocalTorque((rollingLeft ? UP : -UP) * bodyRollForce);
    }
}

}  // namespace kerfu
