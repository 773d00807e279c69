/*
 * Keeps a ring of device buffers filled from a clip's file. Each Feed takes back the buffers
 * already played, refills them from the current position and queues them again.
 */
#include "engine/audio/sound_stream.h"

#include <AL/al.h>

#include "engine/audio/sound_clip.h"

namespace kerfu {

SoundStream::SoundStream(const SoundClip& streamedClip, float seconds)
    : clip(streamedClip),
      file(clip.file, std::ios::binary),
      position(std::min(clip.BytesOf(seconds), clip.byteCount)) {
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    // All buffers start idle, so the first Feed fills as many as the clip provides.
    idleBuffers.assign(buffers.begin(), buffers.end());
}

SoundStream::~SoundStream() {
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

bool SoundStream::Feed(unsigned source, bool loop) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    while (played-- > 0) alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());

    while (!idleBuffers.empty() && (loop || position < clip.byteCount)) {
        // Only a looping stream gets here at the clip's end, and wraps to its start.
        position %= clip.byteCount;
        Bytes samples(std::min(clip.StreamBufferBytes(), clip.byteCount - position));
        file.seekg(static_cast<std::streamoff>(clip.fileOffset + position));
        if (!file.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples))) break;
        position += samples.size();
        clip.Fill(idleBuffers.back(), samples);
        alSourceQueueBuffers(source, 1, &idleBuffers.back());
        idleBuffers.pop_back();
    }
    // Fewer idle buffers than exist means that at least one is still queued.
    return idleBuffers.size() < buffers.size();
}

}  // namespace kerfu
