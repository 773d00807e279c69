/*
 * Accepts an address only if it starts with a listed scheme, in lower case, and holds no control
 * characters.
 */
#include "platform/device.h"

#include <algorithm>
#include <array>

namespace kerfu {

bool IsOpenableAddress(std::string_view address) {
    constexpr std::array SCHEMES = {"https://", "http://", "market://", "mailto:"};
    // Unsigned, or the bytes of UTF-8 letters could be negative and count as control characters.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    return std::ranges::none_of(address, isControl) &&
           std::ranges::any_of(SCHEMES, [&](auto scheme) { return address.starts_with(scheme); });
}

}  // namespace kerfu
