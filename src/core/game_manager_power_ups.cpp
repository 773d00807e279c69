/*
 * Turns pickups and ability changes into effects on the player. A pickup plays a sound, adds
 * energy or switches an ability on in AbilityManager. ActivateAbility listens for changes of
 * ability and starts or ends the glide, so ToggleGlider changes the ability and leaves the player
 * alone.
 */
#include "core/game_manager.h"
#include "engine/base/time.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/player_controller.h"
#include "online/analytics/analytics.h"
#include "replay/brasken_replay_manager.h"

namespace kerfu {
namespace {

constexpr float STAMINA_BOOST = 0.5f;
constexpr float GLIDER_TOGGLE_GUARD_SECONDS = 0.1f;

void PlayAtVoice(SoundType sound) {
    AudioManager::Play(sound, true, true, PlayerController::instance->player->voiceXForm);
}

void GrantAndRecord(PickupType pickup, AbilityType ability, float storageDelay) {
    AbilityManager::SetAbilityActive(ability, true, storageDelay, false);
    // Asked for after the ability is switched on, so that this pickup counts. With no time left to
    // run, the replay gets no entry.
    const float duration = AbilityManager::GetDurationRemaining(ability, false);
    if (duration > 0) BraskenReplayManager::AddClaimedPickupToCurrent(pickup, duration);
}

}  // namespace

void GameManager::ActivatePickup(PickupType pickup, float storageDelay) {
    Analytics::ActivatePickup(pickup);
    switch (pickup) {
        // Has no effect here beyond the analytics call above.
        case PickupType::Coin: break;
        case PickupType::PowerShield:
            GrantAndRecord(pickup, AbilityType::PowerShield, storageDelay);
            break;
        case PickupType::StaminaBoost: {
            PlayAtVoice(SoundType::Bounce);
            float& energy = PlayerController::instance->tuckEnergy;
            // Energy stops at 1: 0.3 becomes 0.8, and 0.7 becomes 1 rather than 1.2.
            energy = Clamp01(energy + STAMINA_BOOST);
            break;
        }
        case PickupType::PrizeEgg: PlayAtVoice(SoundType::EggPickup); break;
        case PickupType::Glider: GrantAndRecord(pickup, AbilityType::Glider, storageDelay); break;
        case PickupType::CoinMagnet:
            // Unlike the shield and the glider, the magnet isn't added to the replay's claimed
            // pickups here.
            AbilityManager::SetAbilityActive(AbilityType::CoinMagnet, true, storageDelay, false);
            break;
    }
}

void GameManager::ActivateAbility(AbilityType ability, bool on) {
    PlayerController& player = *PlayerController::instance;
    // Once the player is dead, a change of ability starts no glide and plays no sound.
    if (player.dead) return;
    if (ability == AbilityType::Glider && !player.player->bGhost) {
        on ? player.StartGlide() : player.EndGlide();
    } else if (ability == AbilityType::PowerShield && !on) {
        AudioManager::Play(SoundType::ShieldPickupOff);
    }
}

bool GameManager::ToggleGlider() {
    constexpr AbilityType GLIDER = AbilityType::Glider;
    if (Time::Now() < timeWhenAbleToUseGlider) return false;
    // After a toggle at 5.0 s, calls before 5.1 s are refused. A refused call returns before this
    // line, so it doesn't lengthen the wait.
    timeWhenAbleToUseGlider = Time::Now() + GLIDER_TOGGLE_GUARD_SECONDS;
    // A stored glider goes first: the call uses it instead of flipping the ability's present
    // state.
    if (AbilityManager::Instance()->HasStoredAbility(GLIDER)) {
        AbilityManager::Instance()->UseStoredAbility(GLIDER);
        AbilityManager::onStoredPickupStatusToggled.Raise(GLIDER, false);
    } else {
        AbilityManager::SetAbilityActive(GLIDER, !AbilityManager::IsAbilityActive(GLIDER), 0,
                                         false);
    }
    return true;
}

}  // namespace kerfu
