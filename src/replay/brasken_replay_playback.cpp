/*
 * Moves a doll through a recorded run and gives it back to physics afterwards. SetRecorderTargets
 * ties each stream's start and finish to the method that shows or hides its body, and
 * BeginPlayback puts the doll in its loose form before the first frame. The player's doll also
 * relives claimed pickups, death and tuck bounces in AfterPlayFrame, while a ghost only moves.
 * ReturnControlToPlayer undoes the driving partway through a run.
 */
#include "core/data/costume_data.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/doll/driver.h"
#include "gameplay/doll/player_costume.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/player/critical_body_part.h"
#include "gameplay/player/player_controller.h"
#include "replay/brasken_replay.h"
#include "replay/streams/glider_recording_stream.h"
#include "replay/streams/ragdoll_recording_stream.h"
#include "replay/streams/rigid_body_recording_stream.h"
#include "screens/run/tutorial/tutorial_controller.h"

namespace kerfu {
namespace {

template <class T>
T* CopyOf(const T* original) {
    const SceneObject* object = original->Object();
    return Instantiate(object, object->Position(), object->Rotation())->template Require<T>();
}

void SetDriven(Body& body, bool collides) {
    // A kinematic body isn't moved by forces, which leaves its pose to the recording;
    // interpolation would write poses of its own in between.
    body.kinematic = true;
    body.interpolate = false;
    body.detectCollisions = collides;
}

}  // namespace

void BraskenReplay::SetupGhostBrasken() {
    Reset();  // The last scene's track may have drawn from it after it was chosen.
    const PlayerController& player = *PlayerController::instance;
    // Set before BeginPlayback, because IsGhost is what keeps the driven bodies from colliding.
    ghostBrasken = CopyOf<Driver>(player.player);
    ghostBrasken->bGhost = true;
    ghostBrasken->costume->SetCostume(
        *Resources::Require<CostumeData>(Global::ResourceRoot() + "/Costumes/Gusk/Data/CM_Ghost_M"),
        PlayerCostume::ALL_PARTS);
    ghostBrasken->SetPhysicsState(/*kinematic=*/true, Vec3(0), /*collisions=*/false, false);

    auto* glider = CopyOf<GliderController>(player.glider);
    glider->bGhost = true;
    SceneObject* tuckSphere = CopyOf<Body>(player.tuckSphereRBody)->Object();
    // The critical parts of both copies must belong to the ghost and not to the player. Inactive
    // ones are included because a body may be hidden at this point.
    for (SceneObject* body : {ghostBrasken->Object(), tuckSphere}) {
        PlayerController::SetCriticalBodyPartOwner(
            body->GetAllInChildren<CriticalBodyPart>(Search::IncludeInactive), ghostBrasken);
    }
    SetRecorderTargets(ghostBrasken, glider, tuckSphere);
    BeginPlayback();
}

void BraskenReplay::SetRecorderTargets(Driver* doll, GliderController* glider,
                                       SceneObject* tuckSphere) {
    target = doll;
    targetGlider = glider;
    targetTuckSphere = tuckSphere;
    ragdollRecorder->SetTargets(doll->mainBody, doll->limbs);
    tuckedRecorder->SetTargets(tuckSphere->Require<Body>());
    gliderRecorder->SetTargets(glider);

    const auto wire = [this](BaseRecordingStream& stream, void (BraskenReplay::*show)(bool)) {
        // A finished stream must not release its bodies, since another stream may go on driving
        // the doll. AfterPlaybackComplete and ReturnControlToPlayer release them explicitly.
        stream.bReturnPhysics = false;
        stream.OnStarted = std::bind_front(show, this, true);
        stream.OnFinished = std::bind_front(show, this, false);
    };
    wire(*ragdollRecorder, &BraskenReplay::SetRagdollPhysicsActive);
    wire(*tuckedRecorder, &BraskenReplay::SetTuckedPhysicsActive);
    wire(*gliderRecorder, &BraskenReplay::SetGliderPhysicsActive);
}

void BraskenReplay::BeginPlayback() {
    state = State::PLAYBACK;
    // An enabled animator would pose the limbs against the recording.
    target->myAnimator->SetEnabled(false);
    SetRagdollPhysicsActive(true);
    SetTuckedPhysicsActive(false);
    SetGliderPhysicsActive(false);
}

void BraskenReplay::SetRagdollPhysicsActive(bool active) {
    // The limbs stay driven either way; the argument decides only whether they collide, and for a
    // ghost they never do.
    for (Body* limb : target->limbs) SetDriven(*limb, active && !IsGhost());
}

void BraskenReplay::SetTuckedPhysicsActive(bool active) {
    SetDriven(*targetTuckSphere->Require<Body>(), active && !IsGhost());
    // IsTucked reads the replay's flag during playback, so it has to change together with the
    // doll's.
    target->tucking = bTuckedPhysicsActive = active;
    if (active) {
        target->EnterSphere(*targetTuckSphere);
    } else {
        target->Object()->SetParent(nullptr);
    }
}

void BraskenReplay::SetGliderPhysicsActive(bool active) {
    // The old value tells a real end of a glide from the call in BeginPlayback, which would
    // otherwise break an unopened glider and raise onEndGlide.
    const bool wasActive = std::exchange(targetGlider->bGliderActive, active);
    if (active) {
        targetGlider->Object()->SetPosition(target->mainBody->Object()->Position());
        targetGlider->TakeOn(*target);
        targetGlider->Activate();
    } else {
        target->myAnimator->SetEnabled(false);
        target->Object()->SetParent(nullptr);
        // A glider that never opened has nothing to break, and no glide to end.
        if (!wasActive) return;
        targetGlider->BreakApartGlider();
    }
    // The manager listens to these events. Raised for a ghost during a race, they would switch
    // streams in the player's own recording.
    if (!target->IsPlayer()) return;
    AbilityManager::SetAbilityActive(AbilityType::Glider, active, 0, /*activateImmediate=*/true);
    (active ? PlayerController::onStartGlide : PlayerController::onEndGlide).Raise();
}

void BraskenReplay::AfterPlayFrame() {
    if (IsGhost()) return;
    PlayerController& player = *PlayerController::instance;
    const float elapsed = Elapsed();
    UpdateClaimedPickups(elapsed);
    // A negative time means that the doll survived. With a death at 12.4, a frame at 12.39 does
    // nothing and one at 12.41 kills; bHaveDied keeps later frames from doing it again.
    if (!bHaveDied && deathTimestamp > 0 && deathTimestamp < elapsed) {
        bHaveDied = true;
        player.KillPlayer(deathType, deathMsg);
        GameManager::instance->cameraController->ActionCameraStart(true);
    }
    if (target->tucking && Time::Now() > player.nextTuckBounceTime) {
        player.CheckTuckBounce();
        // Stored after the check, so during the check the field still holds the earlier velocity.
        player.lastTuckSphereVelocity = player.tuckSphereRBody->velocity;
    }
}

void BraskenReplay::AfterPlaybackComplete() {
    ragdollRecorder->ReturnPhysics();
    // Follows ReturnPhysics so that the doll ends up kinematic and holds its last pose.
    target->SetPhysicsState(/*kinematic=*/true, Vec3(0), /*collisions=*/!IsGhost(), false);
    // Stays last, because ending the tutorial may let go of this replay.
    if (TutorialController::bDoingTutorial) TutorialController::instance->EndTutorial(true);
}

void BraskenReplay::ReturnControlToPlayer() {
    if (state != State::PLAYBACK) return;
    state = State::NONE;
    // Ends a glide under way first, which also detaches the doll and raises onEndGlide for the
    // player.
    SetGliderPhysicsActive(false);
    target->bGhost = targetGlider->bGhost = false;
    SetTuckedPhysicsActive(false);
    // Makes the limbs collide but also kinematic, so ReturnPhysics has to come after it to let
    // them move freely again.
    SetRagdollPhysicsActive(true);
    ragdollRecorder->ReturnPhysics();
    PlayerController::instance->SetTuckedPhysicsState(false);
}

}  // namespace kerfu
