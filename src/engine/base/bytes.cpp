/*
 * Converts bytes to hexadecimal text and back, refusing text that isn't wholly digit pairs.
 */
#include "engine/base/bytes.h"

#include <charconv>

#include <fmt/format.h>

namespace kerfu {

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // Parsing stops at the first character that is no digit, so "4g" ends one short.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) {
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace kerfu
