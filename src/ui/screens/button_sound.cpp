/*
 * Ties the click of the button on the same object to AudioManager::Play, reading the sound when
 * the click comes.
 */
#include "ui/screens/button_sound.h"

#include "engine/canvas/controls/button.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(ButtonSound);

void ButtonSound::Declare(Fields<ButtonSound>& type) {
    type.Field("sound", &ButtonSound::sound);
}

void ButtonSound::OnCreate() {
    Listen(Object()->Require<Button>()->onClick, [this] { AudioManager::Play(sound); });
}

}  // namespace kerfu
