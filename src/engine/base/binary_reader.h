#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "engine/base/bytes.h"

namespace kerfu {

static_assert(std::endian::native == std::endian::little, "all file formats are little-endian");

/// The bytes are not what their format promises.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads little-endian values from bytes that it does not own. Throws `FormatError` rather than
/// read past the end.
class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) : bytes(bytes) {}

    /// A number, a one-byte bool, or a plain struct of numbers such as a vector.
    template <class T>
    requires std::is_trivially_copyable_v<T> T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(static_cast<void*>(&value), ReadBytes(sizeof(T)).data(), sizeof(T));
            return value;
        }
    }

    /// A count of items stored as a `T`. Refuses one that is negative, or that the bytes left could
    /// not hold at `minItemSize` bytes an item.
    template <class T = int32_t>
    size_t ReadCount(size_t minItemSize) {
        return CheckCount(static_cast<int64_t>(Read<T>()), minItemSize);
    }
    size_t CheckCount(int64_t count, size_t minItemSize) const;

    /// UTF-8 text behind its byte length, which is stored seven bits to a byte, low bits first.
    std::string ReadString();

    ByteView ReadBytes(size_t count);

    size_t Position() const { return position; }
    /// What was read from `start` on.
    ByteView Since(size_t start) const { return bytes.subspan(start, position - start); }
    size_t Remaining() const { return bytes.size() - position; }

private:
    ByteView bytes;
    size_t position = 0;
};

}  // namespace kerfu
