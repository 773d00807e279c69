/*
 * Ends the run and plays out how the doll dies. KillPlayer is the way in, for CheckOutOfWorld as
 * for any hazard: it fixes the score and the cause, tells listeners, analytics and the screens,
 * and has ReactToDeath choose a physical reaction from killedBy. Reactions that take time run on
 * as routines after KillPlayer has returned.
 */
#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/doll/driver.h"
#include "gameplay/effects/sounds.h"
#include "gameplay/hazards/flammable.h"
#include "gameplay/player/death_messages.h"
#include "gameplay/player/player_controller.h"
#include "online/analytics/brasken_analytics_tracker.h"
#include "screens/run/hud/pickup_icon_manager.h"
#include "ui/screens/game_screen_manager.h"
#include "world/brasken_world_section.h"

namespace kerfu {
namespace {

// One miss is forgiven: the doll may be leaping a gap.
constexpr int OUT_OF_WORLD_MAX_MISSES = 2;
// The ray starts above the main body, so that ground into which the body has sunk a little still
// counts.
constexpr float OUT_OF_WORLD_RAY_LIFT = 3;

constexpr float LAVA_DRAG = 4;
constexpr float LIMP_DRAG = 1;
constexpr float PIT_FALL_SECONDS = 3;

constexpr float TORNADO_SECONDS = 2;
constexpr float TORNADO_STRENGTH = 6000;
// Not of unit length: with the strength of 6000 it gives 6000 upwards and 3000 along z.
const Vec3 TORNADO_DIRECTION(0, 1, 0.5f);

}  // namespace

void PlayerController::CheckOutOfWorld() {
    timeToNextOutofWorldCheck -= Time::Delta();
    if (timeToNextOutofWorldCheck > 0) return;
    // Adding the period instead of resetting to it keeps the pace even: a check that comes 0.02 s
    // late leaves 0.48 s until the next.
    timeToNextOutofWorldCheck += OUT_OF_WORLD_CHECK_PERIOD;

    const CameraController* rig = GameManager::instance->cameraController;
    if (dead || !rig || !rig->myCamera || !rig->myCamera->IsActiveAndEnabled()) return;
    if (Physics::Raycast(playerXForm->Position() + UP * OUT_OF_WORLD_RAY_LIFT, -UP,
                         PlayerPhysics().outOfWorldDistance, PlayerPhysics().obstructionLayers)) {
        // Only misses in a row count, so the doll dies about half a second after the first one
        // unless ground turns up in between.
        outOfWorldCheckFailCount = 0;
    } else if (++outOfWorldCheckFailCount >= OUT_OF_WORLD_MAX_MISSES) {
        KillPlayer(DeathType::Pit);
    }
}

void PlayerController::KillPlayer(DeathType type, std::optional<std::string> message) {
    if (dead) return;
    // A hazard may strike between two frames' measures: the score is where the doll is now.
    if (currentSection) MeasureDistance();
    // Must be set before ReactToDeath, which takes the cause from here.
    killedBy = type;
    if (!message) message = DeathMessages::Get(type);
    onDeath.Raise(type, *message);

    if (BraskenAnalyticsTracker::runActive) {
        BraskenAnalyticsTracker::RunEnd(currentSection ? currentSection->Object()->Name() : "",
                                        GameData::travelledDistance, "DEATH",
                                        std::string(EnumName(type)));
    }
    if (AudioManager::instance) AudioManager::instance->PlayOutro(true);
    if (GameScreenManager::instance) {
        GameScreenManager::instance->GoToScreen(GameScreenManager::Screen::GameOverScreen);
    }
    ReactToDeath();
    onPlayerDied.Raise(*message);

    dead = true;
    player->ChangeExpression(Driver::FaceExpression::Wince);
    // Once dead is set the physics step no longer reaches Tumble, so the limbs have to be given
    // back to the simulation here.
    Untuck();
    if (const PickupIconManager* pointers = GameManager::instance->pickupIconManager) {
        pointers->Object()->SetActive(false);
    }
}

void PlayerController::ReactToDeath() {
    switch (killedBy) {
        case DeathType::Lava:
            player->SetDragState(LAVA_DRAG);
            for (Flammable* part : player->Object()->GetAllInChildren<Flammable>()) part->Ignite();
            break;
        case DeathType::Pit: StartRoutine(DelayedPlayerFreeze(PIT_FALL_SECONDS)); break;
        case DeathType::Impaled:
            // Untucking frees the limbs and resets their drag, so it must come before the main
            // body is pinned and the drag is set. The later Untuck in KillPlayer then finds
            // nothing to do and leaves the pin in place.
            Untuck();
            playerRBody->kinematic = true;
            player->SetDragState(LIMP_DRAG);
            break;
        case DeathType::Tornado: StartRoutine(AddTornadoForce()); break;
        case DeathType::KnockedOut:
        // Returns instead of breaking, so these two deaths go without the scream.
        case DeathType::Drowned: player->SetDragState(LIMP_DRAG); return;
        case DeathType::None:
        case DeathType::Count: return;
    }
    PlaySoundOn(SoundType::PlayerScream, playerXForm);
}

Routine PlayerController::AddTornadoForce() {
    for (float time = 0; time < TORNADO_SECONDS; time += Time::Delta()) {
        // Forces wait for the next step: during a pause they would pile up.
        if (Time::Delta() > 0) {
            playerRBody->AddForce(TORNADO_DIRECTION * TORNADO_STRENGTH);
            playerRBody->AddLocalTorque(UP * TORNADO_STRENGTH);
        }
        co_await NextFrame();
    }
}

Routine PlayerController::DelayedPlayerFreeze(float seconds) {
    // The doll falls freely for the wait, then its main body stops where it is.
    co_await Seconds(seconds);
    playerRBody->kinematic = true;
}

}  // namespace kerfu
