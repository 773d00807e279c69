/*
 * Runs the end of a run in two stages: the death message, then the main panel. OnEnable subscribes
 * to the events, Show fills in the message, and OnUpdate waits for IsTimeForMain before it swaps
 * the two roots and calls OnEnableMain. There the run is settled first, a new best is rewarded
 * next and the banners come after, so that they see the new coin total. Coins are credited at once
 * and then flown to the counter, which catches up as they land. Flags set through std::exchange
 * keep the run, the score and the reward from being counted twice.
 */
#include "screens/run/game_over/game_over_screen.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/player_controller.h"
#include "missions/games_service/game_center_gpgs_manager.h"
#include "missions/games_service/leaderboards.h"
#include "online/analytics/analytics.h"
#include "replay/brasken_replay.h"
#include "replay/brasken_replay_manager.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "screens/run/game_over/banner_system.h"
#include "screens/run/screen_parts.h"
#include "ui/bling/item_blinger.h"
#include "ui/screens/game_screen_manager.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

// Coins paid for beating the best distance the player had when the run began.
constexpr int BEST_DISTANCE_REWARD = 50;
// The leaderboard takes a whole number, so metres are sent as millimetres: 12.5 becomes 12500.
constexpr float MILLIMETRES_PER_METRE = 1000;

/// How long a death is worth watching; nothing for the usual time.
std::optional<float> SecondsToWatch(DeathType death) {
    switch (death) {
        case DeathType::Lava:
        case DeathType::Tornado: return 5;
        case DeathType::Drowned:
        case DeathType::Pit:
        case DeathType::Impaled: return 3;
        // Leaves the screen's own countdown, which starts at 4 seconds, as it is.
        default: return std::nullopt;
    }
}

// Rounds to the nearest metre rather than cutting off: 99.6 becomes "100".
std::string WholeMetres(float distance) {
    return fmt::format("{:.0f}", distance);
}

// Fetched anew on each call, and needs GameScreenManager's instance to exist.
ItemBlinger& CoinBlinger() {
    return *GameScreenManager::instance->coinBlinger;
}

}  // namespace

KERFU_COMPONENT(GameOverScreen);

void DeathMessageColors::Declare(Fields<DeathMessageColors>& type) {
    type.Field("type", &DeathMessageColors::type)
        .Field("BGColor", &DeathMessageColors::BGColor)
        .Field("BGColorMain", &DeathMessageColors::BGColorMain)
        .Field("TextColor", &DeathMessageColors::TextColor)
        .Field("TextShadowColor", &DeathMessageColors::TextShadowColor);
}

// EnableScores is declared by name so that it can be called from outside: after a reward,
// ShowBestDistance leaves the scores hidden and doesn't call it itself.
void GameOverScreen::Declare(Fields<GameOverScreen>& type) {
    type.Field("dmColors", &GameOverScreen::dmColors)
        .Field("DMBGColor", &GameOverScreen::DMBGColor)
        .Field("DMBGColorMain", &GameOverScreen::DMBGColorMain)
        .Field("DMColorText", &GameOverScreen::DMColorText)
        .Field("DMColorTextShadow", &GameOverScreen::DMColorTextShadow)
        .Method("EnableScores", &GameOverScreen::EnableScores);
}

// Finds the parts by their paths in the scene, so renaming or moving one of these objects must be
// matched here. WireWaysOut comes last because it uses the roots found above.
void GameOverScreen::ScreenAwake() {
    introRoot = Object()->Require("Intro");
    mainRoot = Object()->Require("Main");
    deathLabel = introRoot->Require<Label>("DeathBG/DeathMessage");
    sharePopupRoot = mainRoot->Require("SharePopup");
    banners = mainRoot->Require<BannerSystem>("BannerSystem");
    dynamicDialog.emplace(Object()->Require("../YesNoDialog"));
    likeUsPopup.emplace(Object()->Require("DynamicDialog_Like"));
    androidRatePopup.emplace(Object()->Require("DynamicDialog_Rate_Android"));
    WireWaysOut();
}

void GameOverScreen::OnEnable() {
    // The screen's animation reveals it.
    deathLabel->Object()->SetActive(false);
    UpdateCoinCounter();
    ListenWhileEnabled(RewardChestManager::onChestAdded,
                       [this](const RewardChest&) { ShowEggPouch(); });
    ListenWhileEnabled(PlayerController::onPlayerDied, &GameOverScreen::Show);
    ListenWhileEnabled(BraskenReplayManager::OnFeedback, [this](const std::string& text) {
        ShowFeedback(*introRoot->Require("Feedback"), text);
    });
    // While coins land, PulseCoins shows a running number; when the last has landed, the counter
    // is set to the real total.
    ListenWhileEnabled(CoinBlinger().onFinishedBling, &GameOverScreen::UpdateCoinCounter);
    ListenWhileEnabled(CoinBlinger().onItemIncrement, &GameOverScreen::PulseCoins);
}

void GameOverScreen::Show(const std::string& deathMessage) {
    // A kind of death without an entry in dmColors keeps the colours that are already set.
    const auto colors = std::ranges::find(dmColors, PlayerController::instance->killedBy,
                                          &DeathMessageColors::type);
    if (colors != dmColors.end()) {
        DMBGColor->SetColor(colors->BGColor);
        DMBGColorMain->SetColor(colors->BGColorMain);
        DMColorText->SetColor(colors->TextColor);
        DMColorTextShadow->effectColor = colors->TextShadowColor;
    }
    // Switches on the background around the label, not the label itself, which OnEnable has
    // hidden.
    deathLabel->Object()->Parent()->SetActive(true);
    deathLabel->SetText(deathMessage);
}

void GameOverScreen::OnUpdate() {
    // Whether the main panel is active tells the two stages apart, so the countdown stops
    // mattering once the panel is up.
    if (!mainRoot->IsActiveSelf()) {
        if (!IsTimeForMain()) return;
        introRoot->SetActive(false);
        mainRoot->SetActive(true);
        auto* animator = Object()->Require<Animator>();
        animator->Play("Main");
        animator->Evaluate(0);
        OnEnableMain();
    }
    // While the rating prompt is up or the screen is leaving, the back key is not handled here.
    if (phase == Phase::Open && BackPressed()) OnBack();
}

bool GameOverScreen::IsTimeForMain() {
    const PlayerController& player = *PlayerController::instance;
    // The flag is touched only once the player is dead, so the time is chosen in the first frame
    // after the death. Lava sets it to 5 seconds; a death with no time of its own lets the running
    // countdown go on.
    if (player.dead && !std::exchange(enableTimeSet, true)) {
        timeToEnableMain = SecondsToWatch(player.killedBy).value_or(timeToEnableMain);
    }
    // Unscaled, so slow motion or a pause doesn't hold up the panel.
    timeToEnableMain -= Time::UnscaledDelta();
    // A replay that ends with the doll still alive has no death to watch, so the panel comes at
    // once.
    const bool replayWasStopped = !player.dead && BraskenReplayManager::PlayingReplay();
    return timeToEnableMain < 0 || replayWasStopped;
}

// The order matters: Setup settles the distance and stats, ShowBestDistance may credit coins, and
// the banner tests then read the total.
void GameOverScreen::OnEnableMain() {
    Setup();
    ShowBestDistance();
    SetupBanners();
    ShowEggPouch();
}

void GameOverScreen::Setup() {
    // The run is counted once, however often the panel comes up.
    if (std::exchange(hasBeenEnabled, true)) return;
    const bool watched = BraskenReplayManager::PlayingReplay();
    // A watched doll slides on as far as the recording went, past where its run was counted, so
    // the replay's own distance is the one to show.
    travelledDistanceLastRound =
        watched ? BraskenReplayManager::CurrentReplay()->distance : GameData::travelledDistance;
    // Takes the distance chosen above, so the manager and the label agree on one figure.
    BraskenReplayManager::SettleRunDistance(travelledDistanceLastRound);
    mainRoot->Require<Label>("Distances/Scores/Last")
        ->SetText(WholeMetres(travelledDistanceLastRound));
    Log::Debug("You did {} tumbles!", GameData::tumbleCount);
    // A run by a ghost doll doesn't add to the player's own stats or achievements.
    if (!PlayerController::instance->player->bGhost) {
        GameData::ApplySessionStats();
        GameData::Save();
        GameData::ApplyAchievements();
    }
    // Comes after the distance and the tumbles have been read and applied, and runs for ghosts
    // too, so their figures don't leak into the next run.
    GameData::ResetSessionStats();

    ListenWhileEnabled(GameCenter_GPGSManager::SignedInEvent, &GameOverScreen::OnUserSignedIn);
    // A player may be signed in already or sign in later. This call covers the first case and the
    // subscription the second, and scoreReported keeps it to one report.
    OnUserSignedIn(GameCenter_GPGSManager::UserSignedIn());
    if (watched) {
        Analytics::GameReplay();
    } else {
        Analytics::GameOver(travelledDistanceLastRound, BraskenReplayManager::ChallengingReplay());
    }
    // After a watched replay, the row with the offer to watch it is hidden.
    sharePopupRoot->Require("Root/InfoFields/TopItemRow")->SetActive(!watched);
}

void GameOverScreen::ShowBestDistance() {
    const float before = GameManager::instance->bestDistanceAtStart;
    const float best = GameData::GetTravelledDistanceMax();
    SceneObject* bestDistanceReward = mainRoot->Require("Distances/BestDistanceReward");
    bestDistanceReward->SetActive(false);
    mainRoot->Require("Distances/Scores")->SetActive(false);
    auto* bestDistanceText = mainRoot->Require<Label>("Distances/Scores/Best");
    bestDistanceText->SetText(Translation::Format("gameoverscreen.best", WholeMetres(best)));
    // A first run has nothing to beat.
    bestDistanceText->Object()->SetActive(before > 0);
    // The flag comes last in the condition, so it is set only when a reward is due. With 120
    // before and 135 now, the coins are paid once, and a later showing of the panel goes straight
    // to the scores.
    if (before <= 0 || best <= before || std::exchange(bestDistanceAwarded, true)) {
        return EnableScores();
    }

    bestDistanceReward->SetActive(true);
    // Credited and saved before the coins fly, so leaving during the animation loses nothing.
    GameData::AddPresentCoins(BEST_DISTANCE_REWARD);
    GameData::Save();
    FlyCoins(*bestDistanceReward, BEST_DISTANCE_REWARD);
}

void GameOverScreen::EnableScores() {
    mainRoot->Require("Distances/BestDistanceReward")->SetActive(false);
    mainRoot->Require("Distances/Scores")->SetActive(true);
}

void GameOverScreen::OnUserSignedIn(bool signedIn) {
    // A call with false doesn't use up the report, because the flag is then not reached.
    if (!signedIn || std::exchange(scoreReported, true)) return;
    Leaderboards::ReportScore(
        Leaderboards::DISTANCE_BOARD,
        static_cast<int64_t>(travelledDistanceLastRound * MILLIMETRES_PER_METRE),
        /*setAsDefault=*/true);
}

void GameOverScreen::UpdateCoinCounter() {
    mainRoot->Require<Label>("Coins/Text")->SetText(std::to_string(GameData::GetTotalCoinCount()));
}

void GameOverScreen::PulseCoins(int amount) {
    // The total already includes coins still in flight, so the number comes from the blinger and
    // is capped by the total. With a count of 100, an amount of 5 and a total of 150 it shows 105;
    // from a count of 148 it shows 150.
    const int count =
        std::min(CoinBlinger().blingCoinCount + amount, GameData::GetTotalCoinCount());
    mainRoot->Require<Label>("Coins/Text")->SetText(std::to_string(count));
    mainRoot->Require<Animator>("Coins/Icon")->SetTrigger("Pulse");
}

void GameOverScreen::FlyCoins(const SceneObject& from, int amount) {
    const SceneObject* canvas = CoinBlinger().TargetCanvas()->Object();
    // Both ends are turned from world positions into the canvas's own space, where the coins are
    // drawn.
    CoinBlinger().SpawnBling(
        canvas->InverseTransformPoint(from.Position()),
        canvas->InverseTransformPoint(mainRoot->Require("Coins/Icon")->Position()), amount);
    // The amount is already in the total, so it is taken off the count from which PulseCoins
    // works.
    CoinBlinger().blingCoinCount -= amount;
}

// Called when the panel opens and again when a chest is added while the screen is enabled.
void GameOverScreen::ShowEggPouch() {
    FillEggPouch(*mainRoot->Require("EggPouch"));
}

}  // namespace kerfu
