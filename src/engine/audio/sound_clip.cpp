#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <fstream>
#include <unordered_set>

#include <AL/al.h>
#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_stream.h"
#include "engine/audio/wav.h"
#include "engine/base/binary_reader.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace kerfu {
namespace {

constexpr size_t MOST_BYTES_IN_MEMORY = 1 << 20;
/// What a long clip's stream holds in each buffer: three seconds of stereo in all, which the
/// loading's longest frames need.
constexpr size_t LONG_STREAM_BUFFER_BYTES = 64 << 10;
/// What a loop's stream holds ahead: loops play in scenes already loaded, whose frames are short.
constexpr float LOOP_STREAM_SECONDS = 1;
/// Room for the chunks before the samples in any file that the game is likely to meet.
constexpr size_t HEAD_BYTES = 64 << 10;

/// The clips whose samples the device holds and could read again from their files.
std::unordered_set<SoundClip*>& Rereadable() {
    static std::unordered_set<SoundClip*> clips;
    return clips;
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::LoadResource(const std::string& path) {
    const auto origin = Resources::Find(path + ".wav");
    if (!origin) return nullptr;
    // The samples stay in the file until played, so only its head is read: a tune's whole file
    // (9 MB) was read for its header as the scene was built, and let go at once.
    std::error_code error;
    const size_t size = std::filesystem::file_size(*origin, error);
    if (error) return nullptr;
    Bytes head(std::min(size, HEAD_BYTES));
    std::ifstream input(*origin, std::ios::binary);
    if (!input.read(reinterpret_cast<char*>(head.data()), std::ssize(head))) return nullptr;
    try {
        return std::make_shared<SoundClip>(Wav::ReadLayout(head, size), *origin);
    } catch (const FormatError& first) {
        // Chunks before the samples longer than the head: the whole file, then.
        if (head.size() == size) throw ResourceError(fmt::format("{}.wav: {}", path, first.what()));
    }
    const auto file = ReadFile(*origin);
    try {
        return file ? std::make_shared<SoundClip>(*file, *origin) : nullptr;
    } catch (const FormatError& error) {
        throw ResourceError(fmt::format("{}.wav: {}", path, error.what()));
    }
}

SoundClip::SoundClip(ByteView wavFile, const std::filesystem::path& origin) : file(origin) {
    const Wav wav = Wav::Decode(wavFile);
    if (origin.empty()) samples.assign(wav.samples.begin(), wav.samples.end());
    Describe({wav.channels, wav.sampleRate,
              static_cast<size_t>(wav.samples.data() - wavFile.data()), wav.samples.size()});
}

SoundClip::SoundClip(const Wav::Layout& layout, std::filesystem::path origin)
    : file(std::move(origin)) {
    Describe(layout);
}

void SoundClip::Describe(const Wav::Layout& layout) {
    byteCount = layout.size;
    fileOffset = layout.offset;
    isLong = !file.empty() && byteCount > MOST_BYTES_IN_MEMORY;
    channels = layout.channels;
    sampleRate = layout.sampleRate;
    const size_t frames = byteCount / (channels * sizeof(int16_t));  // Whole frames only.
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

bool SoundClip::IsStreamed(bool looped) const {
    // A loop shorter than what its stream would hold ahead is held whole instead.
    return isLong ||
           (looped && !file.empty() && byteCount > SoundStream::BUFFERS * StreamBufferBytes());
}

size_t SoundClip::StreamBufferBytes() const {
    return isLong ? LONG_STREAM_BUFFER_BYTES
                  : BytesOf(LOOP_STREAM_SECONDS / static_cast<float>(SoundStream::BUFFERS));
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
