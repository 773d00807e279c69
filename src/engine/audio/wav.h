#pragma once

#include "engine/base/bytes.h"

namespace kerfu {

/// The content of a WAV file of 16-bit samples, which it does not own.
struct Wav {
    /// What a WAV file's samples are and where they lie in it.
    struct Layout {
        int channels = 0;
        int sampleRate = 0;
        size_t offset = 0;
        size_t size = 0;
    };

    /// Throws `FormatError`.
    static Wav Decode(ByteView file);
    /// The same from the first bytes of a file of `fileSize` bytes, for a sound that stays in its
    /// file: `head` must hold every chunk before the samples. Throws `FormatError`.
    static Layout ReadLayout(ByteView head, size_t fileSize);
    Bytes Encode() const;

    size_t FrameSize() const { return channels * sizeof(int16_t); }

    int channels = 0;
    int sampleRate = 0;
    ByteView samples;
};

}  // namespace kerfu
