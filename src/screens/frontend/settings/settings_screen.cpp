/*
 * Wires the settings buttons once in ScreenAwake and brings the two sound toggles up to date on
 * each visit. The toggles show muting while AudioManager stores what is enabled, so the value is
 * inverted in both directions. Buttons to other screens go through CaveScreenManager, and those
 * with no page behind them can't be pressed.
 */
#include "screens/frontend/settings/settings_screen.h"

#include "core/debug/ui_dev_console.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "platform/settings.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/common_screen.h"
#include "screens/frontend/settings/marlok_screen.h"
#include "ui/translation/translation.h"

namespace kerfu {

KERFU_COMPONENT(SettingsScreen);

void SettingsScreen::Declare(Fields<SettingsScreen>& type) {
    // Registered under its name, so that scene data can refer to the method.
    type.Method("OnClick_DevConsole", &SettingsScreen::OnClick_DevConsole);
}

void SettingsScreen::ScreenAwake() {
    SceneObject* grid = Object()->Require("ButtonGrid");
    // Takes the AudioManager method to call as a member pointer. The inner listener copies it,
    // because the parameter is gone by the time the toggle changes.
    const auto onSwitch = [&](std::string_view name, void (AudioManager::*enable)(bool)) {
        Listen(grid->Require<Toggle>(name)->onValueChanged, [enable](bool isMuted) {
            // Plays before the change and so under the old setting: the click that mutes the sound
            // is still started while sound is on.
            AudioManager::Play(SoundType::UI_Select);
            (*AudioManager::instance.*enable)(!isMuted);
        });
    };
    onSwitch("Sound", &AudioManager::EnableSound);
    onSwitch("Music", &AudioManager::EnableMusic);

    const auto leadsTo = [&](std::string_view name, CaveScreenManager::Screen screen) {
        return AssignButtonListener(grid, name, [screen] {
            AudioManager::Play(SoundType::UI_Select);
            CaveScreenManager::instance->GoToScreen(screen);
        });
    };
    leadsTo("MarlokButton", CaveScreenManager::Screen::MarlokScreen)
        ->SetInteractable(MarlokScreen::HasAnythingToShow());
    leadsTo("Credits", CaveScreenManager::Screen::CreditsScreen);
    AssignButtonListener(grid, "Privacy", [] {
        AudioManager::Play(SoundType::UI_Select);
        MarlokSocialMedia::PrivacyPage();
    })->SetInteractable(MarlokSocialMedia::HasPage("privacy"));
    AssignButtonListener(Object(), "Exit", [this] { Leave(); });

    Object()
        ->Require<Label>("Version/Text")
        ->SetText(Translation::Format("common.version", Settings::GetString("app.version")));
    // The debugger panel starts hidden whatever the scene has saved, and the developer entry
    // depends on a setting.
    Object()->Require("DebuggerScreen")->SetActive(false);
    Object()->Require("Developer")->SetActive(Settings::GetBool("developerTools"));
}

void SettingsScreen::OnEnable() {
    CommonScreen::instance->ShowCoins(false);
    CommonScreen::instance->ShowPrizeWheelButton(false);
    RefreshToggles();
}

void SettingsScreen::OnUpdate() {
    if (BackPressed()) Leave();
}

// A toggle that is on means muted, hence the negation. It must mirror the one in the listeners of
// ScreenAwake.
void SettingsScreen::RefreshToggles() {
    Object()->Require<Toggle>("ButtonGrid/Sound")->SetOn(!AudioManager::instance->IsSoundEnabled());
    Object()->Require<Toggle>("ButtonGrid/Music")->SetOn(!AudioManager::instance->IsMusicEnabled());
}

void SettingsScreen::Leave() {
    AudioManager::Play(SoundType::UI_Button_Back);
    CaveScreenManager::instance->GoToScreen(CaveScreenManager::Screen::HomeScreen);
}

void SettingsScreen::OnClick_DevConsole() {
    UIDevConsole::Show(true);
}

}  // namespace kerfu
