/*
 * Holds the checks that keep reads within the bytes: ReadBytes is the one place that moves the
 * position, and it throws before moving.
 */
#include "engine/base/binary_reader.h"

#include <algorithm>

namespace kerfu {

size_t BinaryReader::CheckCount(int64_t count, size_t minItemSize) const {
    // Dividing what remains, rather than multiplying the count, can't overflow.
    if (count < 0 || static_cast<size_t>(count) > Remaining() / std::max<size_t>(minItemSize, 1)) {
        throw FormatError("a count does not fit the data");
    }
    return static_cast<size_t>(count);
}

std::string BinaryReader::ReadString() {
    constexpr int MAX_LENGTH_BITS = 35;
    size_t length = 0;
    for (int shift = 0; shift < MAX_LENGTH_BITS; shift += 7) {
        const auto byte = Read<uint8_t>();
        // The bytes AC 02 give 44 + (2 << 7) = 300.
        length |= static_cast<size_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return std::string(AsText(ReadBytes(length)));
    }
    throw FormatError("a text's length does not end");
}

ByteView BinaryReader::ReadBytes(size_t count) {
    if (count > Remaining()) throw FormatError("the data ends too early");
    position += count;
    return bytes.subspan(position - count, count);
}

}  // namespace kerfu
