/*
 * Small components that each set off something when a method is called by name: a burst of coins,
 * a vibration, an effect, a sound, a message or the disabling of an object. `Declare` ties a
 * string to each method and to the fields it works from. Those strings are separate from the C++
 * names, so a member can be renamed while callers go on using the old string.
 */
#include "gameplay/effects/animation_events.h"

#include "core/android/marlok_haptic.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"
#include "gameplay/effects/fx_manager.h"
#include "ui/bling/item_blinger.h"
#include "ui/screens/game_screen_manager.h"

namespace kerfu {

KERFU_COMPONENT(AE_CoinBling);
KERFU_COMPONENT(AE_DisableObject);
KERFU_COMPONENT(AE_Haptic);
KERFU_COMPONENT(AE_PlayFX);
KERFU_COMPONENT(AE_PlaySound);
KERFU_COMPONENT(AE_SendMessage);

void AE_CoinBling::Declare(Fields<AE_CoinBling>& type) {
    type.Method("BlingCoins", &AE_CoinBling::BlingCoins)
        .Field("blingPos", &AE_CoinBling::blingPos)
        .Field("blingTarget", &AE_CoinBling::blingTarget)
        .Field("reward", &AE_CoinBling::reward);
}

// `blingPos` has to be set, and the game screen manager has to exist. `blingTarget` may be left
// empty, and the call then names no destination.
void AE_CoinBling::BlingCoins() {
    ItemBlinger& blinger = *GameScreenManager::instance->coinBlinger;
    // Turns a world position into the coin canvas's own coordinates, so that start and target are
    // given in the same space.
    const auto onCanvas = [&](const SceneObject& place) {
        return blinger.TargetCanvas()->Object()->InverseTransformPoint(place.Position());
    };
    if (blingTarget) {
        blinger.SpawnBling(onCanvas(*blingPos), onCanvas(*blingTarget), reward);
    } else {
        blinger.SpawnBling(onCanvas(*blingPos), reward);
    }
    AudioManager::Play(SoundType::PresentAwardMedium);
}

void AE_DisableObject::Declare(Fields<AE_DisableObject>& type) {
    type.Method("DisableObject", &AE_DisableObject::DisableObject)
        .Field("theObject", &AE_DisableObject::theObject)
        .Field("self", &AE_DisableObject::self);
}

void AE_Haptic::Declare(Fields<AE_Haptic>& type) {
    type.Method("ShortHapticPulse", &AE_Haptic::ShortHapticPulse)
        .Method("LongHapticPulse", &AE_Haptic::LongHapticPulse);
}

void AE_Haptic::ShortHapticPulse() {
    MarlokHaptic::Short();
}

void AE_Haptic::LongHapticPulse() {
    MarlokHaptic::Long();
}

void AE_PlayFX::Declare(Fields<AE_PlayFX>& type) {
    type.Method("PlayEffect", &AE_PlayFX::PlayEffect)
        .Field("sound", &AE_PlayFX::sound)
        .Field("fx", &AE_PlayFX::fx)
        .Field("xForm", &AE_PlayFX::xForm)
        .Field("objectToMessage", &AE_PlayFX::objectToMessage)
        .Field("message", &AE_PlayFX::message);
}

// `xForm` is needed for the effect's pose, which is read at the moment of the call.
// `objectToMessage` is optional; without it `message` goes unused. The message is sent last, so
// whatever it sets off comes after the sound and the effect have been asked for.
void AE_PlayFX::PlayEffect() {
    AudioManager::Play(sound);
    FXManager::instance->CreateFX(fx, xForm->Position(), xForm->Rotation());
    if (objectToMessage) objectToMessage->SendMessage(message);
}

void AE_PlaySound::Declare(Fields<AE_PlaySound>& type) {
    type.Method("PlaySound", &AE_PlaySound::PlaySound).Field("sound", &AE_PlaySound::sound);
}

void AE_SendMessage::Declare(Fields<AE_SendMessage>& type) {
    type.Method("SendObjectMessage", &AE_SendMessage::SendObjectMessage)
        .Field("targetObjects", &AE_SendMessage::targetObjects)
        .Field("msgs", &AE_SendMessage::msgs);
}

}  // namespace kerfu
