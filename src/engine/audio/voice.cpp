#include "engine/audio/voice.h"

#include <AL/al.h>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_stream.h"

namespace kerfu {
namespace {

/// The mixer cannot stand still, and below this pitch it only rumbles: such a voice is paused.
constexpr float LOWEST_PITCH = 0.02f;

}  // namespace

Voice::Voice(std::shared_ptr<SoundClip> playedClip, float seconds, bool loop)
    : clip(std::move(playedClip)) {
    ++clip->voices;
    alGenSources(1, &source);
    if (!source) return;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (clip->IsStreamed(loop)) {
        stream = std::make_unique<SoundStream>(*clip, seconds);
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(clip->Buffer()));
        alSourcef(source, AL_SEC_OFFSET, seconds);
    }
}

Voice::~Voice() {
    if (source) alDeleteSources(1, &source);
    --clip->voices;
}

bool Voice::Finished() const {
    ALint state = AL_STOPPED;
    if (source) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || state == AL_INITIAL;
}

void Voice::Apply(const Settings& settings) {
    if (!source) return;
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, std::max(settings.pitch, LOWEST_PITCH));
    alSourcei(source, AL_LOOPING, settings.loop && !stream);
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, settings.maxDistance);
    // The mixer's space is right-handed: it looks along -z.
    alSource3f(source, AL_POSITION, settings.position.x, settings.position.y, -settings.position.z);

    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A stream also stops when a long frame lets it run dry, and must then go on.
    const bool hasMore = stream ? stream->Feed(source, settings.loop) : state != AL_STOPPED;
    if (settings.pitch < LOWEST_PITCH) {
        if (state == AL_PLAYING) alSourcePause(source);
    } else if (state != AL_PLAYING && hasMore) {
        alSourcePlay(source);
    }
}

}  // namespace kerfu
