/*
 * Plays sound effects by type and keeps the saved switches for sound and music. OnCreate indexes
 * the effects and applies the switches; a request then goes from Play through that index to a
 * random clip and on to the source pool. The sound switch sets the master volume, while the music
 * switch activates or deactivates the objects of the two music sources.
 */
#include "gameplay/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/base/preferences.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_source_pool.h"

namespace kerfu {
namespace {

constexpr std::string_view SOUND_OFF_KEY = "sound_off";
constexpr std::string_view MUSIC_OFF_KEY = "music_off";

// Off is stored as 1, and on removes the key. OnCreate takes 0 as on, so it relies on a missing
// key reading as 0.
void SaveSwitch(std::string_view offKey, bool enabled) {
    enabled ? Preferences::Remove(offKey) : Preferences::SetInt(offKey, 1);
    Preferences::Save();
}

}  // namespace

KERFU_COMPONENT(AudioManager);

void SoundEffect::Declare(Fields<SoundEffect>& fields) {
    fields.Field("type", &SoundEffect::type)
        .Field("clips", &SoundEffect::clips)
        .Field("volume", &SoundEffect::volume)
        .Field("pitch", &SoundEffect::pitch)
        .Field("timeScalePitch", &SoundEffect::timeScalePitch)
        .Field("important", &SoundEffect::important)
        .Field("minDistance", &SoundEffect::minDistance)
        .Field("maxDistance", &SoundEffect::maxDistance);
}

// A draw that repeats the last clip moves on by one: with three clips and lastIndex 2, a draw of 2
// becomes (2 + 1) % 3 = 0. As lastIndex starts at 0, the first draw from several clips never gives
// clip 0.
std::shared_ptr<SoundClip> SoundEffect::GetRandomClip() {
    const int count = static_cast<int>(clips.size());
    if (count <= 1) return count == 1 ? clips[0] : nullptr;
    const int drawn = Random::Range(0, count);
    lastIndex = drawn == lastIndex ? (drawn + 1) % count : drawn;
    return clips[lastIndex];
}

void AudioManager::Declare(Fields<AudioManager>& type) {
    // Ready before the directors, which may start the music from their own first hooks.
    type.Order(-900)
        .Field("mainScene", &AudioManager::mainScene)
        .Field("soundEffects", &AudioManager::soundEffects)
        .Field("outroDelay", &AudioManager::outroDelay)
        .Field("outroClip", &AudioManager::outroClip)
        .Field("defaultVolume", &AudioManager::defaultVolume)
        .Field("crossFadeCurve", &AudioManager::crossFadeCurve)
        .Field("fadeDuration", &AudioManager::fadeDuration);
}

void AudioManager::OnCreate() {
    instance = this;
    musicMainSource = Object()->Require<SoundSource>("MusicMain");
    musicGlideSource = Object()->Require<SoundSource>("MusicGlide");
    for (SoundEffect& effect : soundEffects) {
        // These pointers lead into soundEffects, so that vector must not be resized or replaced
        // afterwards. If two entries share a type, the later one is played.
        sortedEffects[static_cast<uint8_t>(effect.type)] = &effect;
    }
    soundEnabled = Preferences::GetInt(SOUND_OFF_KEY) == 0;
    Audio::SetMasterVolume(soundEnabled ? 1 : 0);
    musicEnabled = Preferences::GetInt(MUSIC_OFF_KEY) == 0;
    ShowMusicObjects(musicEnabled);
}

void AudioManager::Play(SoundType type, bool spatial3D, bool attach, SceneObject* parentSource) {
    if (instance) instance->PlaySoundEffect(type, spatial3D, attach, parentSource);
}

void AudioManager::PlaySoundEffect(SoundType type, bool spatial3D, bool attach,
                                   SceneObject* parentSource) {
    SoundEffect* effect = sortedEffects[static_cast<uint8_t>(type)];
    if (!effect) return;
    // Without spatial3D the parent is dropped even if the caller gave one. The clip is null for an
    // effect that has none.
    AudioSourcePool::instance->Play(effect->GetRandomClip(), *effect,
                                    spatial3D ? parentSource : nullptr, attach);
}

void AudioManager::SetClipArray(Clips clips, SoundType type) {
    const auto effect = std::ranges::find(soundEffects, type, &SoundEffect::type);
    // A type without an entry is ignored. The old lastIndex stays, which is harmless with a
    // shorter list, since it is compared with the next draw before it indexes anything.
    if (effect != soundEffects.end()) effect->clips = std::move(clips);
}

void AudioManager::EnableSound(bool enable) {
    if (enable == soundEnabled) return;
    soundEnabled = enable;
    SaveSwitch(SOUND_OFF_KEY, enable);
    Audio::SetMasterVolume(enable ? 1 : 0);
}

void AudioManager::EnableMusic(bool enable) {
    if (enable == musicEnabled) return;
    musicEnabled = enable;
    SaveSwitch(MUSIC_OFF_KEY, enable);
    ShowMusicObjects(enable);
    // musicPlaying is kept while the switch is off, so music that was started in the meantime, or
    // before, begins when it is turned on.
    if (enable && musicPlaying) {
        musicMainSource->Play();
        musicGlideSource->Play();
    }
}

void AudioManager::ShowMusicObjects(bool shown) {
    musicMainSource->Object()->SetActive(shown);
    musicGlideSource->Object()->SetActive(shown);
}

}  // namespace kerfu
