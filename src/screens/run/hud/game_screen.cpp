#include "screens/run/hud/game_screen.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/doll/driver.h"
#include "gameplay/lava/lava_flow_manager.h"
#include "gameplay/player/player_controller.h"
#include "online/ads/banner_ad.h"
#include "online/analytics/analytics.h"
#include "replay/brasken_replay.h"
#include "replay/brasken_replay_manager.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "screens/run/guides/how_to_play.h"
#include "screens/run/screen_parts.h"
#include "ui/bling/item_blinger.h"
#include "ui/layout/rect_transform_extension.h"
#include "ui/screens/game_screen_manager.h"

namespace kerfu {
namespace {

using RunScreen = GameScreenManager::Screen;

/// Metres after which a new player is shown the pages.
constexpr float HOW_TO_PLAY_DISTANCE = 110;
const Vec3 GHOST_MARKER_LIFT(0, 24, 0);

Vec3 OnCanvas(const Vec3& position) {
    return RectTransformExtension::WorldToCanvasPosition(
        *GameScreenManager::instance->coinBlinger->TargetCanvas(),
        *GameManager::instance->cameraController->myCamera, position);
}

}  // namespace

KERFU_COMPONENT(GameScreen);

void GameScreen::Declare(Fields<GameScreen>& type) {
    type.Field("alertScaleCurve", &GameScreen::alertScaleCurve)
        .Field("alertShakeScale", &GameScreen::alertShakeScale)
        .Field("lavaColor", &GameScreen::lavaColor)
        .Field("tuckMeterColour", &GameScreen::tuckMeterColour)
        .Field("abilityTimerOffset", &GameScreen::abilityTimerOffset)
        .Field("abilityTimerOffsetLerpRate", &GameScreen::abilityTimerOffsetLerpRate);
}

void GameScreen::ScreenAwake() {
    SceneObject* screen = Object();
    velocityLabel = screen->Require<Label>("Velocity");
    distanceLabel = screen->Require<Label>("Distance");
    coinLabel = screen->Require<Label>("CoinRoot/Coin/Text");
    lavaAlert = screen->Require("LavaAlert");
    alertStartPos = Vec3(lavaAlert->Require<UIRect>()->AnchoredPosition(), 0);
    lavaGlow = screen->Require<Image>("LavaGlow");
    abilityTimerRoot = screen->Require("Powerups/Timers");
    tumbleMeter = abilityTimerRoot->Require("TumbleMeter");
    ghostMarker = screen->Require("GhostMarker");
    AssignButtonListener(screen, "Pause", [this] { PausePressed(); });
    AssignButtonListener(screen, "Screenshot", [this] { ScreenshotPressed(); });
}

void GameScreen::OnEnable() {
    ListenWhileEnabled(PlayerController::onTuckAvaliabilityChanged,
                       &GameScreen::OnTuckStatusToggle);
    ListenWhileEnabled(BraskenReplayManager::OnFeedback, [this](const std::string& text) {
        ShowFeedback(*Object()->Require("Feedback"), text);
    });
    ListenWhileEnabled(RewardChestManager::onChestAdded,
                       [this](const RewardChest&) { UpdateEggPouch(); });
    ListenWhileEnabled(GameScreenManager::instance->coinBlinger->onItemIncrement,
                       &GameScreen::AddCoinsToDisplay);
    numCoins = GameData::GetTotalCoinCount();
    coinLabel->SetText(std::to_string(numCoins));
    UpdateEggPouch();
    // Its first frame is drawn before its first update: it shows the run as it stands.
    ShowSpeedAndDistance();
    // The meter's animator starts over with the screen, out of view.
    tuckMeterHidden = true;
}

void GameScreen::OnStart() {
    playerXForm = PlayerController::instance->playerXForm;
    ghostMarker->SetActive(false);
}

void GameScreen::OnUpdate() {
    if (ShowFirstHowToPlay()) return;
    ShowSpeedAndDistance();
    UpdateAbilityTimers();
    UpdateTumbleMeter();
    LavaProximityGlow();
    GhostMarkerLogic();
    if (!HowToPlay::GetActive() && BackPressed()) PausePressed();
}

void GameScreen::ShowSpeedAndDistance() {
    if (!PlayerController::instance) return;
    const float speed = PlayerController::instance->GetCurrentVelocityMagnitude();
    velocityLabel->SetText(fmt::format("vel = {}", RoundToInt(speed)));
    distanceLabel->SetText(fmt::format("{:02}", RoundToInt(GameData::travelledDistance)));
}

void GameScreen::OnApplicationPause(bool paused) {
    if (paused && IsActiveAndEnabled()) PausePressed();
}

void GameScreen::PausePressed() {
    AudioManager::Play(SoundType::UI_Select);
    GameScreenManager::instance->GoToScreen(RunScreen::PauseScreen);
}

void GameScreen::ScreenshotPressed() {
    Analytics::ScreenshotRace();
    AudioManager::Play(SoundType::UI_Select);
    GameManager::instance->ScreenshotMode();
    BannerAd::RemoveBanner();
    GameScreenManager::instance->GoToScreen(RunScreen::ScreenshotScreen);
}

bool GameScreen::ShowFirstHowToPlay() {
    if (haveShownHowToPlay || GameData::GetFlag(GameData::GameFlag::ViewedHowToPlay) ||
        GameData::travelledDistance <= HOW_TO_PLAY_DISTANCE) {
        return false;
    }
    GameManager::instance->Pause();
    Analytics::TutorialStart();
    HowToPlay::SetActive(true, Guarded(this, [this] { CompleteHowToPlay(); }));
    haveShownHowToPlay = true;
    return true;
}

void GameScreen::CompleteHowToPlay() {
    if (!GameData::GetFlag(GameData::GameFlag::ViewedHowToPlay)) {
        GameData::SetFlag(GameData::GameFlag::ViewedHowToPlay);
        GameData::Save();
        GameData::ApplyAchievements();
        Analytics::TutorialComplete();
    }
    // A trip to the background may have put the pause screen under the pages.
    if (IsActiveAndEnabled()) GameManager::instance->UnPause();
}

void GameScreen::UpdateEggPouch() {
    FillEggPouch(*Object()->Require("EggPouch"));
}

void GameScreen::AddCoinsToDisplay(int coins) {
    // More icons fly than coins were collected, and some land after the count was read afresh.
    numCoins = std::min(numCoins + coins, GameData::GetTotalCoinCount());
    coinLabel->SetText(std::to_string(numCoins));
    Object()->Require<Animator>("CoinRoot")->SetTrigger("Pulse");
}

void GameScreen::OnTuckStatusToggle(bool available) {
    tumbleMeter->Require<Animator>()->SetTrigger(available ? "Idle" : "Flash");
}

void GameScreen::UpdateAbilityTimers() {
    abilityTimerRoot->SetLocalPosition(Lerp(abilityTimerRoot->LocalPosition(),
                                            OnCanvas(playerXForm->Position()) + abilityTimerOffset,
                                            Time::Delta() * abilityTimerOffsetLerpRate));
    for (const AbilityType type :
         {AbilityType::PowerShield, AbilityType::Glider, AbilityType::CoinMagnet}) {
        // They follow the tumble meter.
        SceneObject* timer = abilityTimerRoot->Child(1 + static_cast<int>(type));
        timer->SetActive(AbilityManager::IsAbilityActive(type));
        if (!timer->IsActiveSelf()) continue;
        timer->Require<Image>("Meter")->SetFillAmount(
            AbilityManager::GetDurationRemaining(type, true));
    }
}

void GameScreen::UpdateTumbleMeter() {
    const bool gliding = AbilityManager::IsAbilityActive(AbilityType::Glider);
    const bool landed = !gliding && !tumbleMeter->IsActiveSelf();
    tumbleMeter->SetActive(!gliding);
    if (gliding) return;

    const float stamina = PlayerController::instance->GetStaminaRemaining01();
    auto* tumbleBar = tumbleMeter->Require<Image>("Meter");
    tumbleBar->SetFillAmount(stamina);
    tumbleBar->SetColor(tuckMeterColour.Evaluate(stamina));
    tumbleMeter->Require<Image>("MeterBorder")->SetColor(tumbleBar->GetColor());

    auto* tuckMeterAnim = tumbleMeter->Require<Animator>();
    if (stamina < 1 || landed) {
        tuckFull = false;
        if (std::exchange(tuckMeterHidden, false) || landed) tuckMeterAnim->SetTrigger("In");
    } else if (!std::exchange(tuckFull, true)) {
        tuckFullTime = Time::Now();
    } else if (Time::Now() > tuckFullTime + tuckHideDelay &&
               !std::exchange(tuckMeterHidden, true)) {
        tuckMeterAnim->SetTrigger("Out");
    }
}

void GameScreen::LavaProximityGlow() {
    const float proximity = Clamp01(LavaFlowManager::instance->camLavaProximityScale);
    lavaGlow->SetEnabled(proximity > 0);
    lavaGlow->SetColor(lavaColor.Evaluate(proximity));
    lavaGlow->Object()->SetLocalScale({1, 1 + proximity, 1});

    const float scale = alertScaleCurve.Evaluate(proximity);
    lavaAlert->SetLocalScale(Vec3(scale));
    lavaAlert->Require<UIRect>()->SetAnchoredPosition(alertStartPos + Random::InsideUnitSphere() *
                                                                          scale * alertShakeScale);
}

void GameScreen::GhostMarkerLogic() {
    if (!BraskenReplayManager::ChallengingReplay()) return;
    const Vec3 ghost =
        BraskenReplayManager::GhostReplay()->ghostBrasken->mainBody->Object()->Position();
    const Vec3 player = playerXForm->Position();
    ghostMarker->SetActive(ghost.z > player.z);
    if (!ghostMarker->IsActiveSelf()) return;
    ghostMarker->Require<Label>("Text")->SetText(
        fmt::format("{:.0f}", glm::distance(player, ghost)));
    ghostMarker->SetLocalPosition(OnCanvas(ghost) + GHOST_MARKER_LIFT);
}

}  // namespace kerfu
