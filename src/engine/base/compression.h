#pragma once

#include "engine/base/bytes.h"

namespace kerfu {

/// The content of one zstd frame that announces its size. Throws `FormatError` for anything else,
/// and for content larger than `maxSize`.
Bytes DecompressFrame(ByteView frame, size_t maxSize);

}  // namespace kerfu
