/*
 * Keeps each source's playing time on the game's clock and lets a device voice follow it. Enabling
 * a source puts it on a shared list, which UpdateAll walks to advance the position and then create
 * or adjust the voice. Play and Stop change only the state, so a new voice appears no earlier than
 * the next UpdateAll with open audio.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

std::vector<SoundSource*> enabledSources;

}  // namespace

KERFU_COMPONENT(SoundSource);

void SoundSource::Declare(Fields<SoundSource>& type) {
    // Enabled early, so that the components beside it can play it from their own first hooks.
    type.Order(-1000)
        .Field("clip", &SoundSource::clip)
        .Field("volume", &SoundSource::volume)
        .Field("pitch", &SoundSource::pitch)
        .Field("loop", &SoundSource::loop)
        .Field("playOnEnable", &SoundSource::playOnEnable)
        .Field("spatial", &SoundSource::spatial)
        .Field("minDistance", &SoundSource::minDistance)
        .Field("maxDistance", &SoundSource::maxDistance)
        .Method("Play", &SoundSource::Play)
        .Method("Stop", &SoundSource::Stop);
}

SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::Play() {
    // Dropping the old voice makes the next update build one for the new clip from position 0.
    Stop();
    if (!IsActiveAndEnabled()) return;
    // A copy, so assigning `clip` during play changes nothing until the next Play; a null clip
    // leaves the source not playing.
    playingClip = clip;
    justStarted = true;
}

void SoundSource::Stop() {
    playingClip = nullptr;
    voice = nullptr;
    position = 0;
}

void SoundSource::OnEnable() {
    enabledSources.push_back(this);
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() {
    Stop();
    std::erase(enabledSources, this);
}

void SoundSource::UpdateAll(float seconds, const SceneObject* listener) {
    for (SoundSource* source : enabledSources) {
        // The first update after Play only clears the flag; time counts from the second.
        if (source->IsPlaying() && !std::exchange(source->justStarted, false)) {
            source->Advance(seconds);
        }
        if (source->IsPlaying() && Audio::IsOpen()) {
            source->UpdateVoice(listener);
        } else if (source->voice && !source->IsPlaying() && source->voice->Finished()) {
            // Done: it no longer keeps the device's source, nor the clip's samples.
            source->voice = nullptr;
        }
    }
}

void SoundSource::ReleaseVoices() {
    // Clip and position stay, so a later update with open audio resumes at the right place.
    for (SoundSource* source : enabledSources) source->voice = nullptr;
}

void SoundSource::Advance(float seconds) {
    // At pitch 2, a frame of 0.5 s moves the position by 1 s.
    if (pitch > 0) position += seconds * pitch;
    if (loop) {
        position = Repeat(position, playingClip->Duration());
    } else if (position >= playingClip->Duration()) {
        // The voice is left to finish: the device runs a little behind the game.
        playingClip = nullptr;
        position = 0;
    }
}

void SoundSource::UpdateVoice(const SceneObject* listener) {
    Vec3 place(0);
    if (spatial) {
        place = Object()->Position();
        // Turns the world offset into the listener's own axes.
        if (listener) place = glm::inverse(listener->Rotation()) * (place - listener->Position());
    }
    if (!voice) voice = std::make_unique<Voice>(playingClip, position, loop);
    voice->Apply({Clamp01(volume), pitch, loop, place, minDistance, maxDistance});
}

}  // namespace kerfu
