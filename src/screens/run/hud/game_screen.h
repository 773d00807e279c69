#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "ui/screens/ui_screen.h"

namespace kerfu {

class Image;
class Label;

/// The heads-up display of a live run.
class GameScreen : public UIScreen {
public:
    static void Declare(Fields<GameScreen>& type);

    void PausePressed();
    void ScreenshotPressed();

private:
    void ScreenAwake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    /// Says whether it opened the pages.
    bool ShowFirstHowToPlay();
    void CompleteHowToPlay();
    void UpdateEggPouch();
    void AddCoinsToDisplay(int coins);
    void OnTuckStatusToggle(bool available);
    void ShowSpeedAndDistance();
    void UpdateAbilityTimers();
    void UpdateTumbleMeter();
    void LavaProximityGlow();
    void GhostMarkerLogic();

    // By the lava's proximity.
    Curve alertScaleCurve;
    Gradient lavaColor;
    /// Canvas units that the alert trembles by at a scale of 1.
    float alertShakeScale = 1;
    /// By stamina.
    Gradient tuckMeterColour;
    /// From the doll, in canvas units.
    Vec3 abilityTimerOffset{100, 64, 0};
    float abilityTimerOffsetLerpRate = 2;
    /// Seconds for which a full meter stays in view.
    float tuckHideDelay = 0.75f;

    Handle<SceneObject> playerXForm;
    Handle<Label> velocityLabel;
    Handle<Label> distanceLabel;
    Handle<Label> coinLabel;
    Handle<SceneObject> lavaAlert;
    Handle<Image> lavaGlow;
    Handle<SceneObject> abilityTimerRoot;
    Handle<SceneObject> tumbleMeter;
    Handle<SceneObject> ghostMarker;

    Vec3 alertStartPos;
    int numCoins = 0;
    bool haveShownHowToPlay = false;
    float tuckFullTime = 0;
    bool tuckFull = true;
    bool tuckMeterHidden = true;
};

}  // namespace kerfu
