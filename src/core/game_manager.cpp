/*
 * Directs the run scene from the title to the load of the next scene. StartGameFlow leads through
 * PlayIntro, or straight to StartGame when the intro is skipped; StartGame builds the world,
 * BeginRun shows it and starts the player, and OnIntroFinished makes the run live. Leaving empties
 * the world, fades out, gives an ad its turn, banks the coins and loads a scene. Many steps
 * continue in a fade's callback, so flags record how far the run has come, and static ones carry
 * choices into the next scene.
 */
#include "core/game_manager.h"

#include "core/brasken_global.h"
#include "core/pool/object_pool.h"
#include "core/pool/pool_prewarm_data.h"
#include "core/save/game_data.h"
#include "core/startup/bridge_scene.h"
#include "engine/animation/animator.h"
#include "engine/base/preferences.h"
#include "engine/base/time.h"
#include "engine/render/render_settings.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/player_controller.h"
#include "online/ads/ad_configuration.h"
#include "online/analytics/brasken_analytics_tracker.h"
#include "platform/device.h"
#include "replay/brasken_replay_manager.h"
#include "screens/run/hud/pickup_icon_manager.h"
#include "screens/run/tutorial/replay_manager.h"
#include "ui/screens/fader.h"
#include "ui/screens/game_screen_manager.h"
#include "world/theme/skybox_renderer.h"
#include "world/world_builder.h"

namespace kerfu {
namespace {

using RunScreen = GameScreenManager::Screen;

constexpr int RUN_FRAME_RATE = 60;
constexpr float START_FADE_SECONDS = 0.25f;
constexpr float END_FADE_SECONDS = 0.1f;
// Tucking for this long without a break counts as one tumble in the statistics.
constexpr float SECONDS_PER_TUMBLE = 0.6f;

/// A run left before its end never reaches the game-over screen, which banks the coins.
void BankLeftoverCoins() {
    // With nothing collected there is nothing to bank, and the save is spared.
    if (GameData::coinsCollected == 0) return;
    GameData::BankCollectedCoins();
    GameData::Save();
}

// The screen is black before the ad is tried and stays so until onFinish has been called. The
// coins are banked and saved before onFinish, so whatever it starts finds them in the save game.
Routine EndRun(std::function<void()> onFinish) {
    if (Fader::instance->IsBlack()) {
        // A second fade would start from clear, and show the emptied world.
        co_await RealSeconds(END_FADE_SECONDS);
    } else {
        co_await Fader::instance->FadeOut(END_FADE_SECONDS, true);
    }
    AdConfiguration::ProcessInterstitial(true, false);
    co_await AdConfiguration::TryShowInterstitial();
    BankLeftoverCoins();
    onFinish();
    Fader::instance->FadeIn(END_FADE_SECONDS, true);
}

}  // namespace

KERFU_COMPONENT(GameManager);

void GameManager::Declare(Fields<GameManager>& type) {
    type.Order(-800)
        .Field("worldBuilder", &GameManager::worldBuilder)
        .Field("introCameraSequence", &GameManager::introCameraSequence)
        .Field("introRoot", &GameManager::introRoot)
        .Field("introScreen", &GameManager::introScreen)
        .Field("frontEndScene", &GameManager::frontEndScene)
        .Field("cameraControllerParent", &GameManager::cameraControllerParent)
        .Field("cameraController", &GameManager::cameraController)
        .Field("lavaFlow", &GameManager::lavaFlow)
        .Field("mainLights", &GameManager::mainLights)
        .Field("pickupIconManager", &GameManager::pickupIconManager)
        .Field("timeSlowTransitionDuration", &GameManager::timeSlowTransitionDuration)
        .Field("timeSlowedValue", &GameManager::timeSlowedValue)
        .Field("slowTimeTransitionCurve", &GameManager::slowTimeTransitionCurve)
        .Method("StartGame", &GameManager::StartGameWithFade)
        .Method("OnIntroFinished", &GameManager::OnIntroFinished);
}

void GameManager::OnCreate() {
    instance = this;
    LoadGameData();
    BraskenGlobal::Create();
    Time::SetTargetFrameRate(RUN_FRAME_RATE);
    GameData::ResetSessionStats();
    SkyboxRenderer::ApplySkybox(-1, true);
}

void GameManager::OnEnable() {
    // Ability changes reach ActivateAbility through this event and not by a direct call.
    ListenWhileEnabled(Ability::onAbilityStatusChanged, &GameManager::ActivateAbility);
}

void GameManager::OnStart() {
    RenderSettings::SetGlobalColor("globalColor", Color::White());
    // Reads and clears the flag in one step. It is static, so left set it would skip the title on
    // the next load as well.
    if (std::exchange(bSkipToGame, false)) {
        GameScreenManager::instance->GoToScreen(RunScreen::IntroScreen);
        // Goes straight to StartGame when the intro is skipped and to PlayIntro otherwise, without
        // a fade in either case.
        StartGameFlow(bSkipIntro, false);
        AudioManager::instance->StartMusic();
        // Cleared after StartGameFlow has read it, so that the next run gets its intro again.
        bSkipIntro = false;
    } else if (!BraskenReplayManager::PlayingReplay()) {
        frontEndScene->SetActive(true);
    }
    BuildPools();
    BraskenAnalyticsTracker::SessionStart();
}

void GameManager::OnUpdate() {
    if (!gameStartedAndIntroOver || PlayerController::instance->dead ||
        BraskenReplayManager::PlayingReplay()) {
        return;
    }
    // A break in the tucking sets the timer back to 0, so short tucks don't add up.
    tuckingTimeForStats = PlayerController::Tucking() ? tuckingTimeForStats + Time::Delta() : 0;
    if (tuckingTimeForStats > SECONDS_PER_TUMBLE) {
        ++GameData::tumbleCount;
        // Subtracting keeps the surplus: at 0.59 s a frame of 0.02 s makes 0.61 s, which counts
        // one tumble and carries 0.01 s over. A frame adds one tumble at most.
        tuckingTimeForStats -= SECONDS_PER_TUMBLE;
    }
}

// Each data file names its own pool and the templates to copy into it, so more prewarming takes
// another file and no change here.
void GameManager::BuildPools() {
    for (const std::string& path :
         Resources::List(Global::ResourceRoot() + "/PoolPrewarm", ".json")) {
        const auto data = Resources::Require<PoolPrewarmData>(path);
        ObjectPool& pool = data->FindPool();
        for (const auto& entry : data->values) Warm(pool, entry.name, entry.instances);
    }
}

// Holds on to the objects until the count is reached. Released one by one, the same object could
// be handed out again and the pool would not grow.
void GameManager::Warm(ObjectPool& pool, const std::string& name, int max) {
    std::vector<SceneObject*> taken;
    for (int i = 0; i < max; ++i) {
        SceneObject* object = pool.GetObject(name);
        // The pool has nothing to give for this name, so the rest of the count is dropped; the
        // objects already taken still go back below.
        if (!object) break;
        object->SetActive(true);
        taken.push_back(object);
    }
    for (SceneObject* object : taken) pool.ReleaseObject(object);
}

void GameManager::StartGameFlow(bool skipIntro, bool shouldFade) {
    if (skipIntro) {
        // PlayIntro, which hides the title on the other paths, is not called on this one.
        frontEndScene->SetActive(false);
        StartGame(false);
    } else if (shouldFade) {
        Fader::instance->FadeOut(START_FADE_SECONDS, true, Guarded(this, [this] { PlayIntro(); }));
    } else {
        PlayIntro();
    }
}

// After a fade the screen is black here, so the title gives way to the intro out of sight. This
// doesn't start the run, which takes a later call of StartGame.
void GameManager::PlayIntro() {
    GameScreenManager::instance->GoToScreen(RunScreen::IntroScreen);
    frontEndScene->SetActive(false);
    // Holds until BeginRun turns it off.
    Device::Get().SetKeepAwake(true);
    introRoot->SetActive(true);
    Fader::instance->FadeIn(START_FADE_SECONDS, true);
    onIntroStarted.Raise();
}

void GameManager::StartGame(bool shouldFade) {
    // The flag is set before any work is done, so a second call during the fade can't build the
    // world or begin the run again.
    if (std::exchange(bHaveStartedAready, true)) return;
    introScreen->SetActive(false);
    // Only the first run writes the save here; later ones find the flag set.
    if (!GameData::GetFlag(GameData::GameFlag::WatchedCutscene)) {
        GameData::SetFlag(GameData::GameFlag::WatchedCutscene);
        GameData::Save();
    }
    // Read before the run begins, so that the run's own distance isn't in it yet.
    bestDistanceAtStart = GameData::GetTravelledDistanceMax();
    BraskenReplayManager::StartRun();
    pickupIconManager->Object()->SetActive(true);
    // Building starts before the fade, which gives the world a quarter of a second's start before
    // BeginRun shows it.
    worldBuilder->StartBuild(PlayerController::instance->playerXForm);
    if (shouldFade) {
        Fader::instance->FadeOut(START_FADE_SECONDS, true, Guarded(this, [this] { BeginRun(); }));
    } else {
        BeginRun();
    }
}

// Swaps the intro for the run. With a fade the screen is black at this point, and without one the
// swap happens at once.
void GameManager::BeginRun() {
    introRoot->SetActive(false);
    Fader::instance->FadeIn(START_FADE_SECONDS, true);
    RenderSettings::Current().fog = true;
    // Lights, camera and lava are on before the player starts and before listeners hear of the
    // run.
    for (SceneObject* object : {mainLights, cameraControllerParent, lavaFlow})
        object->SetActive(true);

    PlayerController& player = *PlayerController::instance;
    AudioManager::Play(SoundType::PlayerScream, true, true, player.player->voiceXForm);
    player.StartGame();
    GameScreenManager::instance->ToggleScreen(RunScreen::SplashScreen, false);
    if (introCameraSequence) introCameraSequence->SetTrigger("Intro");

    // Set ahead of the event, so that listeners see a started run. It isn't live yet:
    // gameStartedAndIntroOver follows in OnIntroFinished.
    gameStarted = true;
    onGameStarted.Raise();
    if (Preferences::GetInt("RecordReplay") != 0) ReplayManager::StartRecording(false);
    Device::Get().SetKeepAwake(false);
}

// A doll that is already dead only keeps its screen from being changed; the flag, the abilities
// and the event follow in that case too.
void GameManager::OnIntroFinished() {
    // A doll that died before the camera came round is already on the game-over screen.
    if (!PlayerController::instance || !PlayerController::instance->dead) {
        GameScreenManager::instance->GoToScreen(BraskenReplayManager::PlayingReplay()
                                                    ? RunScreen::ReplayScreen
                                                    : RunScreen::GameScreen);
    }
    gameStartedAndIntroOver = true;
    // Comes before the event, so that listeners find the abilities set up.
    AbilityManager::Instance()->SetupAbilities();
    onIntroFinished.Raise();
}

void GameManager::Restart(bool /*noAd*/) {
    LeaveRun(BeginMain);
}

// Returns at once and leaves the work to the routine. Unlike the other overload it doesn't empty
// the world or reset the seed; LeaveRun does both before it calls this.
void GameManager::Restart(std::function<void()> onFinish) {
    StartRoutine(EndRun(std::move(onFinish)));
}

void GameManager::ToTheCave() {
    LeaveRun(BeginCave);
}

// Shared by the ways out to the main scene and to the cave, which differ only in the callback that
// loads the scene.
void GameManager::LeaveRun(std::function<void()> onFinish) {
    worldBuilder->CleanUpScene();
    // The seed is static, so without this the next scene would start with this run's value.
    WorldBuilder::rngSeed = -1;
    Restart(std::move(onFinish));
}

// Static, so that it can serve as EndRun's callback without holding on to a manager.
void GameManager::BeginMain() {
    BridgeScene::LoadNext(MAIN_SCENE);
}

void GameManager::BeginCave() {
    BridgeScene::LoadNext(CAVE_SCENE);
}

}  // namespace kerfu
