#pragma once

#include "engine/scene/component.h"
#include "gameplay/effects/fx_type.h"
#include "gameplay/effects/sounds.h"

namespace kerfu {

// Small components whose methods animation clips call by name.

/// Sends coins flying from a place on the screen to the counter, or to another place.
class AE_CoinBling : public Component {
public:
    static void Declare(Fields<AE_CoinBling>& type);

    void BlingCoins();

    Handle<SceneObject> blingPos;
    Handle<SceneObject> blingTarget;
    int reward = 20;
};

class AE_DisableObject : public Component {
public:
    static void Declare(Fields<AE_DisableObject>& type);

    void DisableObject() { (self ? Object() : &*theObject)->SetActive(false); }

    Handle<SceneObject> theObject;
    bool self = true;
};

class AE_Haptic : public Component {
public:
    static void Declare(Fields<AE_Haptic>& type);

    void ShortHapticPulse();
    void LongHapticPulse();
};

/// Plays a sound and an effect, and then calls a method on another object.
class AE_PlayFX : public Component {
public:
    static void Declare(Fields<AE_PlayFX>& type);

    void PlayEffect();

    SoundType sound = SoundType::None;
    FXType fx = FXType::None;
    Handle<SceneObject> xForm;
    Handle<SceneObject> objectToMessage;
    std::string message;
};

class AE_PlaySound : public Component {
public:
    static void Declare(Fields<AE_PlaySound>& type);

    void PlaySound() { AudioManager::Play(sound); }

    SoundType sound = SoundType::None;
};

/// Calls one of a list of methods, each on its own object.
class AE_SendMessage : public Component {
public:
    static void Declare(Fields<AE_SendMessage>& type);

    void SendObjectMessage(int index) { targetObjects.at(index)->SendMessage(msgs.at(index)); }

    std::vector<Handle<SceneObject>> targetObjects;
    std::vector<std::string> msgs;
};

}  // namespace kerfu
