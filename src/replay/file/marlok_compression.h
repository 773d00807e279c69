#pragma once

#include "engine/base/compression.h"

namespace kerfu {

class MarlokCompression {
public:
    /// The longest recording that the format can hold takes a quarter of this.
    static constexpr size_t MAX_BODY_SIZE = 32 << 20;

    static Bytes Decompress(ByteView inBuffer) { return DecompressFrame(inBuffer, MAX_BODY_SIZE); }
};

}  // namespace kerfu
