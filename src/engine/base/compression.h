#pragma once

#include "engine/base/bytes.h"

namespace kerfu {

/// One zstd frame that announces its size and carries a checksum of its content. Higher levels
/// take longer for a smaller frame.
Bytes CompressFrame(ByteView content, int level);
/// The content of one zstd frame that announces its size. Throws `FormatError` for anything else,
/// and for content larger than `maxSize`.
Bytes DecompressFrame(ByteView frame, size_t maxSize);

}  // namespace kerfu
