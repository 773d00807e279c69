#pragma once

#include "engine/base/crypto.h"

namespace kerfu {

/// Checks signed documents: a line "//sig-0:" with a Base64 signature, and then the payload.
class MarlokKey {
public:
    /// The payload, when its signature is good.
    static std::optional<std::string> GetVerifiedString(std::string_view txt);
    /// The key of the settings; nothing when they hold none, and then no document is good.
    static std::optional<RsaPublicKey> GetParams();
};

}  // namespace kerfu
