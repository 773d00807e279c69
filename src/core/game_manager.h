#pragma once

#include <optional>

#include "core/death_type.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "gameplay/abilities/ability_type.h"
#include "gameplay/pickups/pickup_type.h"

namespace kerfu {

class Animator;
class CameraController;
class ObjectPool;
class PickupIconManager;
class WorldBuilder;

/// The run scene's director: from the title or the intro into a run, and out of it to the next
/// scene.
class GameManager : public Component {
public:
    using DeathType = kerfu::DeathType;

    static constexpr int MAIN_SCENE = 1;
    static constexpr int CAVE_SCENE = 2;
    /// Eggs spawn only while the player holds fewer.
    static constexpr int MAX_EGG_COUNT = 3;

    static void Declare(Fields<GameManager>& type);

    /// Loads the save game, once in a process.
    static void LoadGameData();
    static void AssignChestManagerHooks();

    /// Silences and stills the game for an ad, in any scene. Calls don't stack.
    static void MuteGame();
    static void UnmuteGame();

    /// From the title to a run, through the intro unless it is skipped.
    void StartGameFlow(bool skipIntro, bool shouldFade);
    /// Starts the run; only the first call in a scene counts.
    void StartGame(bool shouldFade = true);
    /// The camera's intro has ended and the run is live.
    void OnIntroFinished();

    void ActivatePickup(PickupType pickup, float storageDelay);
    void ActivateAbility(AbilityType ability, bool on);
    /// False when it was toggled only a moment ago.
    bool ToggleGlider();

    void ToggleTimeSlow(bool on);
    /// Slow motion is holding the time scale, or easing it.
    bool IsSlowingTime() const { return timeSlowed || timeSlowEase.IsRunning(); }

    void Pause();
    void UnPause();
    void PauseToggle();
    /// Switches photo mode on or off.
    void ScreenshotMode();

    /// Ends the run into a fresh one. The argument makes no difference.
    void Restart(bool noAd);
    /// Fades out, lets an ad have its turn, and calls back.
    void Restart(std::function<void()> onFinish);
    void ToTheCave();
    static void BeginMain();
    static void BeginCave();

    /// Has the pool make `max` copies of a template now.
    static void Warm(ObjectPool& pool, const std::string& name, int max);

    static inline Handle<GameManager> instance;

    static inline Event<> onIntroStarted;
    static inline Event<> onGameStarted;
    static inline Event<> onIntroFinished;
    static inline Event<bool> onApplicationPause;
    static inline Event<> onPaused;
    static inline Event<> onUnPaused;
    static inline Event<> onScreenShotToggled;

    /// Set before loading the run scene, to skip its title and also its intro.
    static inline bool bSkipToGame = false;
    static inline bool bSkipIntro = false;
    /// This version may no longer be played.
    static inline bool gameVersionLocked = false;
    static inline bool paused = false;
    static inline bool muted = false;
    /// The real time at which a run was asked for, until its intro shows.
    static inline std::optional<double> betweenTimer;

    Handle<WorldBuilder> worldBuilder;
    Handle<CameraController> cameraController;
    Handle<PickupIconManager> pickupIconManager;

    bool gameStarted = false;
    bool gameStartedAndIntroOver = false;
    bool screenshotMode = false;
    /// Metres.
    float bestDistanceAtStart = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    static void BuildPools();
    void StartGameWithFade() { StartGame(true); }
    void PlayIntro();
    void BeginRun();
    void LeaveRun(std::function<void()> onFinish);
    Routine EaseTimeScale(float target);

    Handle<Animator> introCameraSequence;
    Handle<SceneObject> introRoot;
    Handle<SceneObject> introScreen;
    Handle<SceneObject> frontEndScene;
    Handle<SceneObject> cameraControllerParent;
    Handle<SceneObject> lavaFlow;
    Handle<SceneObject> mainLights;
    float timeSlowTransitionDuration = 0.5f;
    float timeSlowedValue = 0.2f;
    Curve slowTimeTransitionCurve;

    RoutineHandle timeSlowEase;
    bool timeSlowed = false;
    float tuckingTimeForStats = 0;
    float timeWhenAbleToUseGlider = 0;
    bool bHaveStartedAready = false;
};

}  // namespace kerfu
