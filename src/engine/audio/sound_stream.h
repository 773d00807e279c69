#pragma once

#include <array>
#include <fstream>
#include <vector>

namespace kerfu {

class SoundClip;

/// Feeds a device's source from a long clip's file, a few seconds ahead of what is heard.
class SoundStream {
public:
    /// The clip must outlive the stream, and the stream its source.
    SoundStream(const SoundClip& clip, float seconds);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// Replaces what the source has played. False when nothing is left to hear.
    bool Feed(unsigned source, bool loop);

    static constexpr size_t BUFFERS = 8;

private:
    const SoundClip& clip;
    std::ifstream file;
    /// Bytes into the clip's samples.
    size_t position;
    std::array<unsigned, BUFFERS> buffers{};
    std::vector<unsigned> idleBuffers;
};

}  // namespace kerfu
