#include "engine/base/compression.h"

#include <zstd.h>

#include "engine/base/binary_reader.h"

namespace kerfu {

Bytes DecompressFrame(ByteView frame, size_t maxSize) {
    // The codes for "unknown" and "error" are the two largest numbers.
    const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    if (size > maxSize) throw FormatError("the compressed data has no acceptable size");
    Bytes content(size);
    const size_t result =
        ZSTD_decompress(content.data(), content.size(), frame.data(), frame.size());
    if (ZSTD_isError(result)) throw FormatError(ZSTD_getErrorName(result));
    content.resize(result);
    return content;
}

}  // namespace kerfu
