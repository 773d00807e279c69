#include "engine/audio/sound_clip.h"

#include <fstream>
#include <unordered_set>

#include <AL/al.h>
#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/wav.h"
#include "engine/base/binary_reader.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace kerfu {
namespace {

constexpr size_t MOST_BYTES_IN_MEMORY = 1 << 20;

/// The clips whose samples the device holds and could read again from their files.
std::unordered_set<SoundClip*>& Rereadable() {
    static std::unordered_set<SoundClip*> clips;
    return clips;
}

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
    if (origin.empty()) {
        samples.assign(wav.samples.begin(), wav.samples.end());
    } else {
        file = origin;
        fileOffset = wav.samples.data() - wavFile.data();
        streamed = byteCount > MOST_BYTES_IN_MEMORY;
    }
    channels = wav.channels;
    sampleRate = wav.sampleRate;
    const size_t frames = byteCount / wav.FrameSize();  // Whole frames only.
    duration = static_cast<float>(frames) / sampleRate;
}

SoundClip::~SoundClip() {
    Rereadable().erase(this);
    if (buffer && Audio::IsOpen()) alDeleteBuffers(1, &buffer);
}

void SoundClip::LetIdleGo(float seconds) {
    std::vector<SoundClip*> idle;
    for (SoundClip* clip : Rereadable()) {
        clip->idleFor = clip->voices > 0 ? 0 : clip->idleFor + seconds;
        if (clip->idleFor >= IDLE_SECONDS) idle.push_back(clip);
    }
    for (SoundClip* clip : idle) clip->LetBufferGo();
}

void SoundClip::LetBufferGo() {
    Rereadable().erase(this);
    if (buffer) alDeleteBuffers(1, &buffer);
    buffer = 0;
}

size_t SoundClip::BytesOf(float seconds) const {
    return static_cast<size_t>(seconds * sampleRate) * channels * sizeof(int16_t);
}

void SoundClip::Fill(unsigned deviceBuffer, ByteView someSamples) const {
    alBufferData(deviceBuffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 someSamples.data(), static_cast<ALsizei>(someSamples.size()), sampleRate);
}

Bytes SoundClip::ReadSamples() const {
    Bytes read(byteCount);
    std::ifstream input(file, std::ios::binary);
    input.seekg(static_cast<std::streamoff>(fileOffset));
    if (input.read(reinterpret_cast<char*>(read.data()), std::ssize(read))) return read;
    Log::Warning("the sound {} can't be read again, and stays silent", file.string());
    return {};
}

unsigned SoundClip::Buffer() {
    if (!buffer) {
        alGenBuffers(1, &buffer);
        Fill(buffer, file.empty() ? samples : ReadSamples());
        samples = Bytes();
        idleFor = 0;
        if (!file.empty()) Rereadable().insert(this);
    }
    return buffer;
}

}  // namespace kerfu
