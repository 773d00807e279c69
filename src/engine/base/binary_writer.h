#pragma once

#include <type_traits>
#include <utility>

#include "engine/base/bytes.h"

namespace kerfu {

/// Collects little-endian values in memory: the counterpart of `BinaryReader`.
class BinaryWriter {
public:
    /// The type is always spelled out, since it is the file format: `Write<int16_t>(count)`.
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Write(const std::type_identity_t<T>& value) {
        WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof(T)});
    }

    void WriteString(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) bytes.push_back(static_cast<uint8_t>(length | 0x80));
        bytes.push_back(static_cast<uint8_t>(length));
        WriteBytes(AsBytes(text));
    }

    void WriteBytes(ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

    const Bytes& Data() const { return bytes; }
    Bytes Take() { return std::move(bytes); }

private:
    Bytes bytes;
};

}  // namespace kerfu
