/*
 * Packs content into single zstd frames and unpacks them under a size limit, turning the library's
 * error codes into FormatError.
 */
#include "engine/base/compression.h"

#include <memory>

#include <zstd.h>

#include "engine/base/binary_reader.h"

namespace kerfu {

Bytes CompressFrame(ByteView content, int level) {
    const std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(),
                                                                     ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level);
    // With the checksum in the frame, decompressing fails on content that was altered.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    // With room for the worst case, compression can't fail for lack of space.
    Bytes frame(ZSTD_compressBound(content.size()));
    const size_t result =
        ZSTD_compress2(context.get(), frame.data(), frame.size(), content.data(), content.size());
    if (ZSTD_isError(result)) throw FormatError(ZSTD_getErrorName(result));
    frame.resize(result);
    frame.shrink_to_fit();  // The bound that it was written into is larger than the content.
    return frame;
}

Bytes DecompressFrame(ByteView frame, size_t maxSize) {
    // The codes for "unknown" and "error" are the two largest numbers.
    const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    // Checked before allocating, so a frame that announces a huge size costs no memory; the two
    // codes fail the same test for any ordinary limit.
    if (size > maxSize) throw FormatError("the compressed data has no acceptable size");
    Bytes content(size);
    const size_t result =
        ZSTD_decompress(content.data(), content.size(), frame.data(), frame.size());
    if (ZSTD_isError(result)) throw FormatError(ZSTD_getErrorName(result));
    content.resize(result);
    return content;
}

}  // namespace kerfu
