#include "engine/audio/sound_clip.h"

#include <AL/al.h>
#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/wav.h"
#include "engine/base/binary_reader.h"
#include "engine/base/files.h"

namespace kerfu {
namespace {

constexpr size_t MOST_BYTES_IN_MEMORY = 1 << 20;

}  // namespace

std::shared_ptr<SoundClip> SoundClip::LoadResource(const std::string& path) {
    const auto origin = Resources::Find(path + ".wav");
    const auto file = origin ? ReadFile(*origin) : std::nullopt;
    try {
        return file ? std::make_shared<SoundClip>(*file, *origin) : nullptr;
    } catch (const FormatError& error) {
        throw ResourceError(fmt::format("{}.wav: {}", path, error.what()));
    }
}

SoundClip::SoundClip(ByteView wavFile, const std::filesystem::path& origin) {
    const Wav wav = Wav::Decode(wavFile);
    byteCount = wav.samples.size();
    if (byteCount > MOST_BYTES_IN_MEMORY && !origin.empty()) {
        file = origin;
        fileOffset = wav.samples.data() - wavFile.data();
    } else {
        samples.assign(wav.samples.begin(), wav.samples.end());
    }
    channels = wav.channels;
    sampleRate = wav.sampleRate;
    const size_t frames = byteCount / wav.FrameSize();  // Whole frames only.
    duration = static_cast<float>(frames) / sampleRate;
}

SoundClip::~SoundClip() {
    if (buffer && Audio::IsOpen()) alDeleteBuffers(1, &buffer);
}

size_t SoundClip::BytesOf(float seconds) const {
    return static_cast<size_t>(seconds * sampleRate) * channels * sizeof(int16_t);
}

void SoundClip::Fill(unsigned deviceBuffer, ByteView someSamples) const {
    alBufferData(deviceBuffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 someSamples.data(), static_cast<ALsizei>(someSamples.size()), sampleRate);
}

unsigned SoundClip::Buffer() {
    if (!buffer) {
        alGenBuffers(1, &buffer);
        Fill(buffer, samples);
        samples = Bytes();
    }
    return buffer;
}

}  // namespace kerfu
