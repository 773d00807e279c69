#include "screens/run/hud/game_screen_powerups.h"

#include "engine/canvas/controls/button.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"

namespace kerfu {

KERFU_COMPONENT(GameScreenPowerups);

void GameScreenPowerups::OnCreate() {
    abilityButtons = {
        {AbilityType::Glider, Object()->Require<Button>("GliderButton")},
        {AbilityType::PowerShield, Object()->Require<Button>("ButtonSlots/Shield")},
        {AbilityType::CoinMagnet, Object()->Require<Button>("ButtonSlots/CoinMagnet")}};
    for (const auto& entry : abilityButtons) {
        Listen(entry.second->onClick,
               [this, type = entry.first] { OnStoredAbilityButtonClicked(type); });
    }
}

void GameScreenPowerups::OnEnable() {
    ListenWhileEnabled(AbilityManager::onStoredPickupStatusReady,
                       &GameScreenPowerups::StoredPickupAbilityDisplayReady);
}

void GameScreenPowerups::OnUpdate() {
    // Hands that steer with keys or a pad can't reach the buttons.
    if (Input::WasPressed(Key::Space) || Input::WasPressed(Key::JoystickButton0))
        Press(AbilityType::Glider);
    if (Input::WasPressed(Key::UpArrow) || Input::WasPressed(Key::W) ||
        Input::WasPressed(Key::JoystickButton3)) {
        if (!Press(AbilityType::PowerShield)) Press(AbilityType::CoinMagnet);
    }
}

bool GameScreenPowerups::Press(AbilityType type) {
    Button* button = abilityButtons.at(type);
    if (!button->CanBePressed()) return false;
    button->Click();
    return true;
}

void GameScreenPowerups::StoredPickupAbilityDisplayReady(AbilityType type) {
    abilityButtons.at(type)->Object()->SetActive(true);
}

void GameScreenPowerups::OnStoredAbilityButtonClicked(AbilityType type) {
    AbilityManager::Instance()->UseStoredAbility(type);
    abilityButtons.at(type)->Object()->SetActive(false);
}

}  // namespace kerfu
