/*
 * Spreads sound effects over a fixed ring of sources built once in OnCreate. Play claims the slot
 * at nextIndex and sets it up, and OnLateUpdate then keeps the pitch and position of playing slots
 * current through Refresh.
 */
#include "gameplay/audio/audio_source_pool.h"

#include <fmt/core.h>

#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(AudioSourcePool);

void AudioSourcePool::Declare(Fields<AudioSourcePool>& type) {
    type.Order(-900).Field("numSources", &AudioSourcePool::numSources);
}

void AudioSourcePool::OnCreate() {
    // At least one source is made even for a count of zero, because Play indexes the list and
    // takes a remainder by its size.
    for (int i = 0; i < std::max(numSources, 1); ++i) {
        SceneObject* holder = SceneObject::Create(fmt::format("Source_{}", i), Object());
        sources.push_back({holder->Add<SoundSource>()});
    }
    instance = this;
}

void AudioSourcePool::Play(std::shared_ptr<SoundClip> clip, const SoundEffect& effect,
                           SceneObject* place, bool attach) {
    AudioSourcePoolObject& slot = sources[nextIndex];
    // Moves on before the important check, so a dropped sound still uses up its turn: with slot 3
    // busy, the next call tries slot 4.
    nextIndex = (nextIndex + 1) % sources.size();
    SoundSource& source = *slot.source;
    if (slot.important && source.IsPlaying()) return;

    slot = {&source, attach ? place : nullptr, effect.timeScalePitch, effect.pitch,
            effect.important};
    source.Object()->SetPosition(place ? place->Position() : Vec3(0));
    source.spatial = place != nullptr;
    source.minDistance = effect.minDistance;
    source.maxDistance = effect.maxDistance;
    source.clip = std::move(clip);
    source.volume = effect.volume;
    // Done before Play, or the sound would start at the pitch its slot was last left with.
    slot.Refresh();
    source.Play();
}

void AudioSourcePool::OnLateUpdate() {
    for (const AudioSourcePoolObject& slot : sources) {
        if (slot.source->IsPlaying()) slot.Refresh();
    }
}

void AudioSourcePool::AudioSourcePoolObject::Refresh() const {
    source->pitch = timeScale ? pitch * Time::Scale() : pitch;
    if (followed) source->Object()->SetPosition(followed->Position());
}

}  // namespace kerfu
