#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/wav.h"
#include "engine/base/bytes.h"

namespace kerfu {

/// A sound from a 16-bit mono or stereo WAV file. Only mono clips can be positional. A long one
/// stays in its file, and is streamed, as is a loop from a file: it plays for as long as its source
/// does, so the device would hold it whole for all that time, while a stream holds a second of it.
/// A short one that came from a file is read from it again when it is first played, as most wait
/// long for that and many never come, and the device lets it go again once no voice has played it
/// for a few seconds (LetIdleGo), as many are played only once in a run.
class SoundClip {
public:
    static std::shared_ptr<SoundClip> LoadResource(const std::string& path);

    /// Throws `FormatError` for anything but such a file.
    explicit SoundClip(ByteView wavFile, const std::filesystem::path& origin = {});
    /// A clip whose samples stay in `origin`, where `layout` finds them.
    SoundClip(const Wav::Layout& layout, std::filesystem::path origin);
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    float Duration() const { return duration; }

    /// Once a frame, with the seconds it took, while the device is open: the device lets go of the
    /// samples of clips from files that no voice has played for `IDLE_SECONDS`; they are read from
    /// the file again when next played.
    static void LetIdleGo(float seconds);
    static constexpr float IDLE_SECONDS = 5;
    /// Whether the device holds the samples.
    bool IsOnDevice() const { return buffer != 0; }

private:
    friend class SoundStream;
    friend class Voice;

    /// Sets the sizes, and whether it is streamed, once `file` is known.
    void Describe(const Wav::Layout& layout);
    /// Whether a voice that plays it, looped or not, reads it from its file as it goes.
    bool IsStreamed(bool looped) const;
    /// The samples in each of a stream's buffers.
    size_t StreamBufferBytes() const;
    size_t BytesOf(float seconds) const;
    void Fill(unsigned deviceBuffer, ByteView someSamples) const;
    /// All of them from the file, or none if it can't be read.
    Bytes ReadSamples() const;
    /// Hands the samples over to the open device on first use, and again after LetIdleGo.
    unsigned Buffer();
    void LetBufferGo();

    /// Only those of a clip that came from bytes alone, until it is first played.
    Bytes samples;
    /// Where the samples lie, unless the clip came from bytes alone.
    std::filesystem::path file;
    /// Too long for the device to hold it whole, looped or not.
    bool isLong = false;
    size_t fileOffset = 0;
    size_t byteCount = 0;
    int channels = 0;
    int sampleRate = 0;
    float duration = 0;
    unsigned buffer = 0;
    /// How many voices play it, or are still finishing.
    int voices = 0;
    float idleFor = 0;
};

}  // namespace kerfu
