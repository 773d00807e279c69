/*
 * Keeps a trigger volume and its effect on the player while the coin magnet is on, and sends coins
 * that touch it towards the player. The ability's status event switches sound, effect and collider
 * together; between events, OnUpdate makes the object follow the player.
 */
#include "gameplay/abilities/coin_magnet_effect_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability.h"
#include "gameplay/pickups/coin_pickup.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

KERFU_COMPONENT(CoinMagnetEffectManager);

void CoinMagnetEffectManager::OnCreate() {
    fxCollider = Object()->Require<Collider>();
    fxCollider->SetEnabled(false);
    fxObject = Object()->Require("FX");
    fxObject->SetActive(false);
    sfx = Object()->Require<SoundSource>("SFX");
}

void CoinMagnetEffectManager::OnEnable() {
    ListenWhileEnabled(Ability::onAbilityStatusChanged, [this](AbilityType type, bool on) {
        if (type == AbilityType::CoinMagnet) ToggleCoinMagnet(on);
    });
}

void CoinMagnetEffectManager::ToggleCoinMagnet(bool on) {
    active = on;
    if (on) {
        // The object stopped following when the last magnet ended, so it must move before its
        // collider comes on, or it could catch coins at the old place.
        Object()->SetPosition(PlayerController::instance->playerXForm->Position());
        sfx->Play();
    } else {
        sfx->Stop();
    }
    fxObject->SetActive(on);
    fxCollider->SetEnabled(on);
}

void CoinMagnetEffectManager::OnUpdate() {
    if (active) Object()->SetPosition(PlayerController::instance->playerXForm->Position());
}

void CoinMagnetEffectManager::OnTriggerEnter(Collider& other) {
    if (auto* coin = other.Object()->Get<CoinPickup>()) {
        coin->MagnetizeTo(PlayerController::instance->playerXForm);
    }
}

}  // namespace kerfu
