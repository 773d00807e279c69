#pragma once

#include "gameplay/audio/audio_manager.h"

namespace kerfu {

/// Heard from where `place` is now.
inline void PlaySoundAt(SoundType type, SceneObject* place) {
    AudioManager::Play(type, true, false, place);
}

/// Heard from `carrier`, moving along with it.
inline void PlaySoundOn(SoundType type, SceneObject* carrier) {
    AudioManager::Play(type, true, true, carrier);
}

}  // namespace kerfu
