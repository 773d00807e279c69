/*
 * Accepts a document only when an RSA signature over everything below its leading header lines
 * matches the configured key. GetVerifiedString peels those lines off and keeps the signature it
 * finds, then takes the key from GetParams. A missing key, a missing signature and a failed check
 * all end in the same empty result.
 */
#include "online/config/marlok_key.h"

#include "core/util/marlok_string.h"
#include "platform/settings.h"

namespace kerfu {
namespace {

constexpr std::string_view HEADER = "//sig-";
constexpr std::string_view SIGNATURE_HEADER = "//sig-0:";
constexpr size_t MODULUS_BYTES = 256;

}  // namespace

std::optional<std::string> MarlokKey::GetVerifiedString(std::string_view txt) {
    std::optional<Bytes> signature;
    while (txt.starts_with(HEADER)) {
        const size_t lineEnd = txt.find('\n');
        if (lineEnd == std::string_view::npos) return std::nullopt;
        if (const auto line = txt.substr(0, lineEnd); line.starts_with(SIGNATURE_HEADER)) {
            signature = FromBase64(MarlokString::Trim(line.substr(SIGNATURE_HEADER.size())));
        }
        // The line break goes too, so the signature covers exactly the bytes that follow. A later
        // signature line replaces an earlier one.
        txt.remove_prefix(lineEnd + 1);
    }
    const auto key = GetParams();
    if (!key || !signature || !VerifyRsaSha256(*key, AsBytes(txt), *signature)) return std::nullopt;
    return std::string(txt);
}

std::optional<RsaPublicKey> MarlokKey::GetParams() {
    const auto exponent = FromHex(Settings::GetString("online.publicKey.exponent"));
    const auto halves = FromHex(Settings::GetString("online.publicKey.modulusHalves"));
    if (!exponent || exponent->size() != 1 || !halves || halves->size() != 2 * MODULUS_BYTES) {
        return std::nullopt;
    }
    RsaPublicKey key{.modulus = Bytes(MODULUS_BYTES), .exponent = *exponent};
    for (size_t i = 0; i < MODULUS_BYTES; ++i) {
        // Byte i pairs with byte 256 + i: 0x5A and 0x0F give 0x55.
        key.modulus[i] = (*halves)[i] ^ (*halves)[MODULUS_BYTES + i];
    }
    return key;
}

}  // namespace kerfu
