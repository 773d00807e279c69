/*
 * Starts up the cave scene, switches its screens and moves the doll to match. OnCreate loads the
 * save game, finds the screens, turns on the coin bank and opens the first screen. Each GoToScreen
 * then starts a MoveCharToScreenPos routine, which asks SpotForScreen where the doll belongs;
 * `movingSpot` and `lastPos` keep the routines from overlapping or repeating a move.
 */
#include "screens/frontend/cave_screen_manager.h"

#include "core/brasken_global.h"
#include "core/game_manager.h"
#include "core/quality/quality_manager.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "online/analytics/analytics.h"
#include "screens/frontend/cave/cave_idle_controller.h"
#include "screens/frontend/common_screen.h"
#include "screens/frontend/home_screen.h"
#include "ui/bling/item_blinger.h"

namespace kerfu {
namespace {

// Seconds: the doll crouches before it leaps, and finds its feet after.
constexpr float WIND_UP = 0.2f;
constexpr float RECOVERY = 0.25f;

constexpr int CAVE_FRAME_RATE = 60;

}  // namespace

KERFU_COMPONENT(CaveScreenManager);

void CaveScreenManager::Declare(Fields<CaveScreenManager>& type) {
    type.Extends<ScreenManager>()
        .Order(-100)
        .Field("coinBlinger", &CaveScreenManager::coinBlinger)
        .Field("firstScreen", &CaveScreenManager::firstScreen)
        .Field("charRoot", &CaveScreenManager::charRoot)
        .Field("mainPosition", &CaveScreenManager::mainPosition)
        .Field("upgradePosition", &CaveScreenManager::upgradePosition)
        .Field("prizePosition", &CaveScreenManager::prizePosition)
        .Field("charIdleController", &CaveScreenManager::charIdleController);
}

void CaveScreenManager::OnCreate() {
    // CommonScreen gets its coin blinger through `instance` and reads the balance as it is
    // created, so both this and LoadGameData come before it is switched on.
    instance = this;
    ScreenManager::OnCreate();
    GameManager::LoadGameData();
    BraskenGlobal::Create();
    // The wheel and the turntables move by the frame, so the cave keeps its rate also when the
    // quality changes.
    Time::SetTargetFrameRate(CAVE_FRAME_RATE);
    Listen(QualityManager::onRefresh, [] { Time::SetTargetFrameRate(CAVE_FRAME_RATE); });
    Time::SetScale(1);

    std::vector<std::string> names;
    // Runs from 0 to 5, including 4, which has no enumerator, so that a name's place in the list
    // equals its enum value.
    for (int index = 0; index <= static_cast<int>(Screen::PrizeWheelScreen); ++index) {
        names.emplace_back(EnumName(static_cast<Screen>(index)));
    }
    FindScreens(names);
    HomeScreen::instance->LoadScreenProps();
    Object()->GetInChildren<CommonScreen>(Search::IncludeInactive)->Object()->SetActive(true);
    // Opens the requested screen and resets the request to `firstScreen`, so that it holds for one
    // visit.
    GoToScreen(std::exchange(startScreen, firstScreen));
}

void CaveScreenManager::OnStart() {
    ScreenManager::OnStart();
    UpdateCharPos();
}

void CaveScreenManager::GoToScreen(Screen screen) {
    Analytics::OpenScreen(std::string(EnumName(screen)));
    ScreenManager::GoToScreen(static_cast<int>(screen));
    UpdateCharPos();
}

SceneObject* CaveScreenManager::SpotForScreen() const {
    if (CurrentScreen() == Screen::PrizeWheelScreen) return prizePosition;
    if (CurrentScreen() != Screen::HomeScreen) return nullptr;
    switch (HomeScreen::instance->screenIndex) {
        case HomeScreen::Tab::Skill: return upgradePosition;
        case HomeScreen::Tab::Costume:
        case HomeScreen::Tab::Start: return mainPosition;
        default: return nullptr;
    }
}

Routine CaveScreenManager::MoveCharToScreenPos() {
    while (movingSpot) co_await NextFrame();
    // Looked up after the wait, so a routine that was held up goes by the screen showing now, not
    // the one that started it.
    SceneObject* spot = SpotForScreen();
    if (!spot || spot == lastPos) co_return;

    movingSpot = true;
    charIdleController->TumbleQuick();
    co_await Seconds(WIND_UP);
    // Each frame blends from the doll's present pose with a growing t, so it closes in quickly and
    // arrives after about a second. Leaving the home screen cuts the leap short.
    for (float t = 0; t < 1 && !HomeScreen::instance->exiting; co_await NextFrame()) {
        t += Time::Delta();
        charRoot->SetPose(Lerp(charRoot->Position(), spot->Position(), t),
                          Slerp(charRoot->Rotation(), spot->Rotation(), t));
        charRoot->SetLocalScale(Lerp(charRoot->LocalScale(), spot->LocalScale(), t));
    }
    co_await Seconds(RECOVERY);
    // No wait separates these two lines, so a queued routine sees the new `lastPos` once it is let
    // through.
    movingSpot = false;
    lastPos = spot;
}

}  // namespace kerfu
