#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"

namespace kerfu {

/// A sound in memory, from a 16-bit mono or stereo WAV file. Only mono clips can be positional.
class SoundClip {
public:
    static std::shared_ptr<SoundClip> LoadResource(const std::string& path);

    /// Throws `FormatError` for anything but such a file.
    explicit SoundClip(ByteView wavFile);
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    float Duration() const { return duration; }

private:
    friend class Voice;

    /// Hands the samples over to the open device on first use.
    unsigned Buffer();

    Bytes samples;
    int channels = 0;
    int sampleRate = 0;
    float duration = 0;
    unsigned buffer = 0;
};

}  // namespace kerfu
