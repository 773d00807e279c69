/*
 * Sets up the player's doll and its glider, and runs the part of the player that goes by frames
 * rather than physics steps. OnUpdate turns touches into steerLeft, steerRight and
 * doubleTouchInput, which the physics step reads to choose between tumbling and tucking. Stamina
 * drains here while the doll is tucked; once it is spent, tuckBurntOut makes the physics step
 * refuse the double touch until the energy is full. The same update moves the limbs into the
 * tucked pose. StartGame relies on what OnCreate has found and bound.
 */
#include "gameplay/player/player_controller.h"

#include "core/data/glider_data_set.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "engine/window/screen.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/doll/driver.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/hazards/buoyant.h"
#include "gameplay/player/critical_body_part.h"
#include "online/analytics/analytics.h"
#include "online/analytics/brasken_analytics_tracker.h"
#include "screens/run/photo/screenshot_screen.h"

namespace kerfu {
namespace {

// Seconds between two changes of the double touch, so that fingers landing apart don't stutter.
constexpr float TUCK_INPUT_DEBOUNCE = 0.2f;

constexpr std::string_view TUCK_STATE = "Tuck";

// After the directors; before the glider, camera and pickups, which all read the player.
constexpr int PLAYER_ORDER = -10;

}  // namespace

KERFU_COMPONENT(PlayerController);

void PlayerController::Declare(Fields<PlayerController>& type) {
    type.Order(PLAYER_ORDER)
        .Field("playerXForm", &PlayerController::playerXForm)
        .Field("player", &PlayerController::player)
        .Field("tuckSphere", &PlayerController::tuckSphere)
        .Field("magLossPainLimit", &PlayerController::magLossPainLimit)
        .Field("exitTuckSelfCollisionDelay", &PlayerController::exitTuckSelfCollisionDelay)
        .Field("sectionDirectionLerpRate", &PlayerController::sectionDirectionLerpRate);
}

bool PlayerController::Tucking() {
    return instance && instance->player->tucking;
}

void PlayerController::SetCriticalBodyPartOwner(std::span<CriticalBodyPart* const> parts,
                                                Driver* owner) {
    for (CriticalBodyPart* part : parts) part->owner = owner;
}

// Loaded on first use and then kept, so OnCreate can already ask for it.
const PlayerPhysicsData& PlayerController::PlayerPhysics() {
    if (!physicsData) {
        physicsData = Resources::Require<PlayerPhysicsData>(Global::ResourceRoot() +
                                                            "/ObjectData/PlayerPhysicsData");
    }
    return *physicsData;
}

void PlayerController::OnCreate() {
    instance = this;
    player->tucking = false;
    playerRBody = playerXForm->Require<Body>();
    playerRBody->maxAngularVelocity = PlayerPhysics().maxAngularVelocity;
    tuckSphereRBody = tuckSphere->Require<Body>();
    mainBodyBuoyancy = playerXForm->Require<Buoyant>();
    tuckSphereBuoyancy = tuckSphere->Require<Buoyant>();
    // StartGame switches the doll on, so parts that are still inactive must get their owner here
    // too.
    for (SceneObject* body : {tuckSphere.Get(), player->Object()}) {
        SetCriticalBodyPartOwner(body->GetAllInChildren<CriticalBodyPart>(Search::IncludeInactive),
                                 player);
    }
    tuckPose.Bind(*player->Object());
}

void PlayerController::OnStart() {
    SpawnGlider();
}

void PlayerController::SpawnGlider() {
    // OnStart and StartGame both come here; whichever is first makes the glider, and the other
    // leaves it alone.
    if (glider) return;
    const GliderData& data = GliderDataSet::Instance().data.at(GameData::GetGlider());
    const SceneObject* spawn = Object()->Require("GliderSpawn");
    glider = Instantiate(Templates::Require(data.GetPrefabPath()), spawn->Position(),
                         spawn->Rotation(), Object())
                 ->Require<GliderController>();
    glider->gliderData = &data;
    Analytics::UseGlider(data.ID);
}

void PlayerController::StartGame() {
    SpawnGlider();
    player->Object()->SetActive(true);
    // The tuck state at 1 is sampled for the later blend, then SetStartPose strikes the same state
    // at 0, which is the pose the run starts in.
    tuckPose.SampleAnimstate(*player->myAnimator, TUCK_STATE, 1);
    SetStartPose();
    player->GameStarted();
    player->PushOff();
    timeToNextOutofWorldCheck = OUT_OF_WORLD_CHECK_PERIOD;
    outOfWorldCheckFailCount = 0;
    BraskenAnalyticsTracker::RunStart(glider->gliderData->ID);
}

void PlayerController::OnUpdate() {
    if (player->bGhost) return;
    CheckOutOfWorld();

    const GameManager& game = *GameManager::instance;
    if (game.gameStartedAndIntroOver && !ScreenshotScreen::active) {
        UpdateInput();
    } else {
        // The physics step keeps reading these flags, so a finger held down as the screenshot
        // screen opens would otherwise go on steering.
        steerLeft = steerRight = doubleTouchInput = false;
    }
    if (!game.gameStarted || dead) return;

    if (!Tucking() && !AbilityManager::IsAbilityActive(AbilityType::Glider)) onNotTucked.Raise();
    UpdateTuckBlend();
    UpdateTuckEnergy();
    if (!Tucking()) lastMainBodyVelocity = playerRBody->velocity;
}

void PlayerController::OnLateUpdate() {
    TrackSections();
}

void PlayerController::UpdateInput() {
    screenMid = Screen::Width() / 2;  // The window may be resized at any time.
    // Both flags are rebuilt from the touches of each frame, so lifting a finger stops the
    // steering; the old values serve only to log changes.
    const std::pair before(std::exchange(steerLeft, false), std::exchange(steerRight, false));
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Ended) continue;
        (touch.position.x < static_cast<float>(screenMid) ? steerLeft : steerRight) = true;
    }
    if (before != std::pair(steerLeft, steerRight)) {
        Log::Debug("steering: left {}, right {}", steerLeft, steerRight);
    }
    const bool both = steerLeft && steerRight;
    tuckingInputDelay -= Time::Delta();
    // A glide follows the fingers at once. Otherwise a change is taken up only when 0.2 s have
    // passed since the last one: if the second finger lands and lifts 0.1 s later, the doll stays
    // in the double touch for about another 0.1 s.
    if (AbilityManager::IsAbilityActive(AbilityType::Glider)) {
        doubleTouchInput = both;
    } else if (both != doubleTouchInput && tuckingInputDelay < 0) {
        doubleTouchInput = both;
        tuckingInputDelay = TUCK_INPUT_DEBOUNCE;
    }
}

void PlayerController::UpdateTuckEnergy() {
    // The exact comparison works because the refill below clamps to 1.0f. It comes before the
    // refill, so the event follows one update after the energy is full.
    if (tuckBurntOut && tuckEnergy == 1) {
        onTuckAvaliabilityChanged.Raise(true);
        tuckBurntOut = false;
    }
    // The skill's output falls as it is upgraded.
    const float effort = player->GetSkillOutputValue(SkillType::StaminaEfficiency);
    // Burnt out counts as resting, even if the next physics step has yet to untuck the doll.
    if (!Tucking() || tuckBurntOut) {
        // Effort divides the refill here and multiplies the drain below: at 0.5, stamina returns
        // twice as fast and burns half as fast.
        const float gain = Time::Delta() * PlayerPhysics().tuckRegenRate / effort;
        tuckEnergy = std::min(tuckEnergy + gain, 1.0f);
        return;
    }
    tuckEnergy -= Time::Delta() * PlayerPhysics().tuckBurnRate * effort;
    if (tuckEnergy <= 0) {
        onTuckAvaliabilityChanged.Raise(false);
        tuckBurntOut = true;
    }
}

void PlayerController::SetStartPose() const {
    StrikePose(*player->myAnimator, TUCK_STATE, 0);
}

// Setting tuckTime to 0 is what makes UpdateTuckBlend run; the limbs' present pose becomes the
// start of the blend.
void PlayerController::InitTuckAnimation() {
    tuckLerp = tuckTime = 0;
    tuckBlendComplete = false;
    tuckPose.SampleRagdollPose();
}

void PlayerController::UpdateTuckBlend() {
    if (tuckTime < 1) {
        // onTucked waits for the update after the one in which tuckTime reaches 1, and
        // tuckBlendComplete keeps it to once per tuck.
        BlendToTuck();
    } else if (!tuckBlendComplete) {
        tuckBlendComplete = true;
        Log::Debug("tucked");
        onTucked.Raise();
    }
}

void PlayerController::BlendToTuck() {
    // InteruptTuck resets tuckTime but not tuckLerp, so a finished blend takes one more step at
    // its end and is over again, without a second onTucked.
    tuckLerp += Time::Delta();
    tuckTime = tuckLerp / PlayerPhysics().blendToTuckDuration;
    tuckPose.Blend(tuckTime);
}

// For leaving a tuck: a blend cut short must neither go on posing the limbs nor raise onTucked.
void PlayerController::EndTuckBlend() {
    tuckTime = 1;
    tuckBlendComplete = true;
}

}  // namespace kerfu
