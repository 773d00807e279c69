/*
 * Switches between screens held in numbered slots. A subclass fills the slots with FindScreens;
 * from then on GoToScreen and ToggleScreen show and hide screens and keep the current and the last
 * index up to date. OnEnable wakes the fader before OnStart uses it to open the scene.
 */
#include "ui/screens/screen_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/fields.h"
#include "ui/screens/fader.h"
#include "ui/screens/ui_screen.h"

namespace kerfu {
namespace {

constexpr float FADE_IN_SECONDS = 0.25f;

}  // namespace

void ScreenManager::Declare(Fields<ScreenManager>&) {}

void ScreenManager::OnCreate() {
    canvas = Object()->Get<Canvas>();
}

void ScreenManager::OnEnable() {
    if (auto* fader = Object()->GetInChildren<Fader>(Search::IncludeInactive)) {
        fader->Object()->SetActive(true);
    }
}

void ScreenManager::OnStart() {
    if (Fader::instance) Fader::instance->FadeIn(FADE_IN_SECONDS, true);
}

void ScreenManager::FindScreens(const std::vector<std::string>& screenNames) {
    // An empty name keeps its slot as null, so that indexes still match the caller's numbering.
    screens.assign(screenNames.size(), nullptr);
    for (size_t i = 0; i < screenNames.size(); ++i) {
        if (screenNames[i].empty()) continue;
        screens[i] = Object()->Require<UIScreen>("HudManager/" + screenNames[i]);
        screens[i]->Init();
    }
}

UIScreen* ScreenManager::GetScreenInstance(int screenIndex) const {
    return screenIndex >= 0 && screenIndex < std::ssize(screens) ? screens[screenIndex].Get()
                                                                 : nullptr;
}

void ScreenManager::GoToScreen(int screenIndex) {
    UIScreen* next = GetScreenInstance(screenIndex);
    if (!next || screenIndex == currentScreenIndex) return;
    // Both indexes are settled before Exit and Enter, so code that these trigger in the screens
    // sees the new state.
    lastScreenIndex = std::exchange(currentScreenIndex, screenIndex);
    if (UIScreen* previous = GetScreenInstance(lastScreenIndex)) previous->Exit();
    next->Enter();
}

void ScreenManager::ToggleScreen(int screenIndex, bool on) {
    UIScreen* screen = GetScreenInstance(screenIndex);
    if (!screen) return;
    // There is no comparison with the current index here, so the current screen can be hidden.
    lastScreenIndex = std::exchange(currentScreenIndex, screenIndex);
    on ? screen->Enter() : screen->Exit();
}

}  // namespace kerfu
