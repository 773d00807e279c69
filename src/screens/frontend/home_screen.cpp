/*
 * Holds the hub together: it switches between the five tabs, turns the camera to match, shares one
 * action button among them and leaves for the run. GoToScreen is the way into a tab, and the focus
 * methods set up a panel before they call it. `screenIndex` is the common state: the panel, the
 * tab indicator and the camera's yaw are all looked up by it. Exit is the way out, and it ends in
 * LoadRun once the fade calls it.
 */
#include "screens/frontend/home_screen.h"

#include "core/data/glider_data_set.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "core/remote/cloud_values.h"
#include "core/save/game_data.h"
#include "core/startup/bridge_scene.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/doll/player_costume.h"
#include "gameplay/glider/glider_controller.h"
#include "online/analytics/analytics.h"
#include "screens/frontend/cave/camera_transition_manager.h"
#include "screens/frontend/cave/cave_idle_controller.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/common_screen.h"
#include "screens/frontend/tabs/costume_screen.h"
#include "screens/frontend/tabs/glider_screen.h"
#include "screens/frontend/wares.h"
#include "ui/screens/fader.h"
#include "world/world_builder.h"

namespace kerfu {
namespace {

using Tab = HomeScreen::Tab;

constexpr std::array<Tab, 5> TABS = {Tab::Skill, Tab::Costume, Tab::Start, Tab::Egg, Tab::Glider};

// The bar's backing and its indicator come before the buttons.
constexpr int FIRST_TAB_BUTTON = 2;

constexpr float RUN_OUT_DELAY = 0.25f;

// Saves first, so that what was changed in the hub is kept before the scene is replaced.
void LoadRun() {
    GameData::Save();
    GameManager::bSkipToGame = true;
    BridgeScene::LoadNext(GameManager::MAIN_SCENE);
}

}  // namespace

KERFU_COMPONENT(HomeScreen);

void HomeScreen::Declare(Fields<HomeScreen>& type) {
    type.Field("cameraScreenYaws", &HomeScreen::cameraScreenYaws)
        .Field("cameraBasePosition", &HomeScreen::cameraBasePosition)
        .Field("screenTransitionSpeed", &HomeScreen::screenTransitionSpeed)
        .Field("playerDoll", &HomeScreen::playerDoll)
        .Field("exitPoint", &HomeScreen::exitPoint)
        .Field("gliderSpawn", &HomeScreen::gliderSpawn)
        .Method("OnClick_Action", &HomeScreen::OnClick_Action);
}

void HomeScreen::ScreenAwake() {
    instance = this;
    actionButton = Object()->Require("Action/Button");
    // Read before any tab sets an action, because ShowAction overwrites the button's picture.
    playIcon = actionButton->Require<Image>("Content/Icon")->GetSprite();
    playerDollCostumeSystem = playerDoll->GetInChildren<PlayerCostume>();
    playerDollAnimator = playerDollCostumeSystem->Object()->Require<Animator>();
    playerDollCostumeSystem->SetSceneLimbFilters();
    playerDollCostumeSystem->ApplySavedCostume();
    for (const Tab tab : TABS) {
        Panel(tab)->SetActive(tab == screenIndex);
        // Not forced, so a tap on the tab that is already open does nothing.
        AssignButtonListener(TabButton(tab), ".", [this, tab] { GoToScreen(tab, false); });
    }
}

void HomeScreen::LoadScreenProps() {
    // The nest fills its slots now, since its eggs are in view before its tab opens.
    for (const Tab tab : TABS) Panel(tab)->Require<UIScreen>()->Init();
    LoadGlider();
}

void HomeScreen::OnEnable() {
    CommonScreen::instance->ShowCoins(true);
}

void HomeScreen::OnStart() {
    // Taken out even if the method returns early, so that a glider asked for once isn't selected
    // again on a later visit.
    const int glider = std::exchange(startTabScreenContextIndex, -1);
    if (hasOpenedTab) return;  // A prize was equipped before the hub first showed.
    if (startTabScreen == Tab::Glider && glider != -1) {
        GoToGliderFocus(GliderDataSet::Instance().GetIDFromIndex(glider));
    } else {
        // Forced, since the start tab may equal `screenIndex`, and GoToScreen would then return
        // without entering the panel.
        GoToScreen(startTabScreen, true);
    }
}

// Interpolates from where the indicator is now, not from where it set out, and by the camera's
// progression, so that both arrive together: at a progression of 1 it sits on the button.
void HomeScreen::OnUpdate() {
    SceneObject& indicator = *Object()->Require("ScreenTabs/ScreenIndicator");
    indicator.SetLocalPosition(Lerp(indicator.LocalPosition(),
                                    TabButton(screenIndex)->LocalPosition(),
                                    CameraTransitionManager::progression));
}

SceneObject* HomeScreen::Panel(Tab tab) const {
    return Object()->Require("Screens")->Child(static_cast<int>(tab));
}

// A tab with the value 2 has its button at child 4.
SceneObject* HomeScreen::TabButton(Tab tab) const {
    return Object()->Require("ScreenTabs")->Child(FIRST_TAB_BUTTON + static_cast<int>(tab));
}

// With `force`, the open tab can be entered afresh: its panel is switched off and then entered
// again. Without it, the same tab is left alone.
void HomeScreen::GoToScreen(Tab index, bool force) {
    if (!force && index == screenIndex) return;
    hasOpenedTab = true;
    AudioManager::Play(SoundType::UI_Select);
    // Switches the old panel off and stores the new tab in one step. SetCamRig reads
    // `screenIndex`, so it has to come after this.
    Panel(std::exchange(screenIndex, index))->SetActive(false);
    Panel(index)->Require<UIScreen>()->Enter();
    Analytics::OpenHomeTab(Panel(index)->Name());
    SetCamRig();
    CaveScreenManager::instance->UpdateCharPos();
}

void HomeScreen::Back() {
    screenIndex == Tab::Start ? Global::AndroidQuit() : GoToScreen(Tab::Start, false);
}

// A negative index keeps the shop's present one. The panel is set up before GoToScreen enters it,
// and the call is forced so that it also works from within the costume tab.
void HomeScreen::GoToCostumeFocus(bool toShop, int index) {
    auto& panel = *Panel(Tab::Costume)->Require<CostumeScreen>();
    if (index >= 0) panel.SetShopIndex(index);
    panel.inShop = toShop;
    GoToScreen(Tab::Costume, true);
}

// An empty id keeps the present selection.
void HomeScreen::GoToGliderFocus(const std::string& id) {
    if (!id.empty()) Panel(Tab::Glider)->Require<GliderScreen>()->SetSelection(id);
    GoToScreen(Tab::Glider, true);
}

void HomeScreen::SetCamRig() {
    const float yaw = cameraScreenYaws[static_cast<size_t>(screenIndex)];
    CameraTransitionManager::instance->OrientCameraTo(cameraBasePosition->Position(),
                                                      AngleAxis(yaw, UP));
}

// Removes the glider on show first, so that calling this again after a change leaves just one on
// the stand.
void HomeScreen::LoadGlider() {
    if (activeGlider) activeGlider->Destroy();
    activeGlider =
        DisplayGlider(GliderDataSet::Instance().GetGlider(GameData::GetGlider()), gliderSpawn);
}

// The pose is relative to the stand, and the offsets come from the glider's data. The new object
// is left to the caller to destroy, as LoadGlider does.
SceneObject* HomeScreen::DisplayGlider(const GliderData& glider, SceneObject* stand) {
    SceneObject* object = Instantiate(Templates::Require(glider.GetPrefabPath()), stand);
    object->SetLocalPose(glider.cavePosOffset, FromEuler(glider.caveRotation));
    object->SetLocalScale(glider.caveScale);
    object->Require<GliderController>()->UseInCave();
    return object;
}

void HomeScreen::SetPlayAction(Action callback, const std::string& text) {
    ShowAction(std::move(callback), text, playIcon);
}

void HomeScreen::SetCustomAction(Action callback, const std::string& text,
                                 std::shared_ptr<Sprite> icon) {
    ShowAction(std::move(callback), text, std::move(icon));
}

void HomeScreen::SetCoinAction(Action callback, int price) {
    // Goes first: ShowAction hides the coin and resets the text to white, which would undo the two
    // steps below.
    ShowAction(std::move(callback), std::to_string(price), nullptr);
    actionButton->Require("Content/Coin")->SetActive(true);
    ShowPrice(*actionButton->Require<Label>("Content/Text"), price);
}

// Sets every part of the button anew, so that nothing of the previous action, such as a coin or a
// price's colour, stays behind. An empty text or a null icon hides its part.
void HomeScreen::ShowAction(Action callback, const std::string& text,
                            std::shared_ptr<Sprite> icon) {
    actionCallback = std::move(callback);
    actionButton->SetActive(true);
    actionButton->Require("Content/Coin")->SetActive(false);
    auto& label = *actionButton->Require<Label>("Content/Text");
    label.Object()->SetActive(!text.empty());
    label.SetText(text);
    label.SetColor(Color::White());
    auto& picture = *actionButton->Require<Image>("Content/Icon");
    // Checked before the icon is moved away on the next line, after which it would be null.
    picture.Object()->SetActive(icon != nullptr);
    picture.SetSprite(std::move(icon));
}

void HomeScreen::HideAction() {
    actionButton->SetActive(false);
}

void HomeScreen::OnClick_Action() {
    GameManager::betweenTimer = Time::Real();
    // Calls a copy, so that the function isn't destroyed while it runs. With no callback set, the
    // button starts the run.
    if (const Action action = actionCallback) return action();  // It may replace itself.
    AudioManager::Play(SoundType::UI_Select);
    Exit();
}

void HomeScreen::Exit() {
    // A second press during the fade must not start another run-out or load the scene twice.
    if (std::exchange(exiting, true)) return;
    WorldBuilder::axiom = CloudValues::LevelAxiom();
    playerDollAnimator->SetTrigger("A_Flip");
    AudioManager::Play(SoundType::UI_Button_Back);
    AudioManager::instance->PlayOutroDrums();
    // Set directly instead of through GoToScreen: the camera turns to the start tab, but no panel
    // opens.
    screenIndex = Tab::Start;
    SetCamRig();
    StartRoutine(RunOut());
    EnableInteraction(false);
    CommonScreen::instance->EnableInteraction(false);
    for (const Tab tab : TABS) Panel(tab)->SetActive(false);
    Fader::instance->FadeOut(screenTransitionSpeed + 1, true, LoadRun);
}

// Each frame goes the fraction `t` of the distance still left, so the doll starts slowly and
// arrives after about a second. With frames of 0.1 s, the first covers 10% of the way, and the
// second 20% of the remaining 90%, which makes 28%.
Routine HomeScreen::RunOut() {
    playerDoll->LookAt(exitPoint->Position());
    CaveScreenManager::instance->charIdleController->SetEnabled(false);
    co_await Seconds(RUN_OUT_DELAY);
    for (float t = 0; t < 1; co_await NextFrame()) {
        t += Time::Delta();
        playerDoll->SetPosition(Lerp(playerDoll->Position(), exitPoint->Position(), t));
    }
}

}  // namespace kerfu
