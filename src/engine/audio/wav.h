#pragma once

#include "engine/base/bytes.h"

namespace kerfu {

/// The content of a WAV file of 16-bit samples, which it does not own.
struct Wav {
    /// Throws `FormatError`.
    static Wav Decode(ByteView file);
    Bytes Encode() const;

    size_t FrameSize() const { return channels * sizeof(int16_t); }

    int channels = 0;
    int sampleRate = 0;
    ByteView samples;
};

}  // namespace kerfu
