#include "engine/audio/sound_clip.h"

#include <AL/al.h>
#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/wav.h"
#include "engine/base/binary_reader.h"

namespace kerfu {

std::shared_ptr<SoundClip> SoundClip::LoadResource(const std::string& path) {
    const auto file = Resources::ReadBytes(path + ".wav");
    try {
        return file ? std::make_shared<SoundClip>(*file) : nullptr;
    } catch (const FormatError& error) {
        throw ResourceError(fmt::format("{}.wav: {}", path, error.what()));
    }
}

SoundClip::SoundClip(ByteView wavFile) {
    const Wav wav = Wav::Decode(wavFile);
    samples.assign(wav.samples.begin(), wav.samples.end());
    channels = wav.channels;
    sampleRate = wav.sampleRate;
    duration = static_cast<float>(samples.size() / wav.FrameSize()) / sampleRate;
}

SoundClip::~SoundClip() {
    if (buffer && Audio::IsOpen()) alDeleteBuffers(1, &buffer);
}

unsigned SoundClip::Buffer() {
    if (!buffer) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), sampleRate);
        samples = Bytes();
    }
    return buffer;
}

}  // namespace kerfu
