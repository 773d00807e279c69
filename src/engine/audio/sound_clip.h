#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/wav.h"
#include "engine/base/bytes.h"

namespace kerfu {

/// A sound from a 16-bit mono or stereo WAV file. Only mono clips can be positional. A long one
/// stays in its file, and is streamed; a short one that came from a file is read from it again
/// when it is first played, as most wait long for that and many never come.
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

private:
    friend class SoundStream;
    friend class Voice;

    /// Sets the sizes, and whether it is streamed, once `file` is known.
    void Describe(const Wav::Layout& layout);
    bool IsStreamed() const { return streamed; }
    size_t BytesOf(float seconds) const;
    void Fill(unsigned deviceBuffer, ByteView someSamples) const;
    /// All of them from the file, or none if it can't be read.
    Bytes ReadSamples() const;
    /// Hands the samples over to the open device on first use.
    unsigned Buffer();

    /// Only those of a clip that came from bytes alone, until it is first played.
    Bytes samples;
    /// Where the samples lie, unless the clip came from bytes alone.
    std::filesystem::path file;
    bool streamed = false;
    size_t fileOffset = 0;
    size_t byteCount = 0;
    int channels = 0;
    int sampleRate = 0;
    float duration = 0;
    unsigned buffer = 0;
};

}  // namespace kerfu
