#pragma once

#include <map>

#include "engine/scene/component.h"
#include "gameplay/abilities/ability_type.h"

namespace kerfu {

class Button;

/// Shows a button for each stored power-up that is ready, and runs the power-up when it is pressed.
class GameScreenPowerups : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void StoredPickupAbilityDisplayReady(AbilityType type);
    void OnStoredAbilityButtonClicked(AbilityType type);
    /// Says whether that button was there to be pressed.
    bool Press(AbilityType type);

    std::map<AbilityType, Handle<Button>> abilityButtons;
};

}  // namespace kerfu
