/*
 * Names the byte types and converts between text and bytes without copying.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kerfu {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The view borrows the text's memory and must not outlive it.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Lower-case hexadecimal, two digits a byte.
std::string ToHex(ByteView bytes);
// Nothing for an odd length or a non-digit; upper-case digits are accepted too.
std::optional<Bytes> FromHex(std::string_view text);

}  // namespace kerfu
