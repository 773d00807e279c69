#pragma once

#include "engine/base/bytes.h"

namespace kerfu {

constexpr size_t AES_KEY_SIZE = 32;
constexpr size_t AES_BLOCK_BYTES = 16;

Bytes Md5(ByteView data);
Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);

/// Compares in a time that does not tell where the two differ.
bool EqualInConstantTime(ByteView a, ByteView b);

Bytes SecureRandomBytes(size_t count);

/// AES-256 in CBC mode with PKCS #7 padding. Nothing for a wrong key size or wrong padding.
std::optional<Bytes> AesEncrypt(ByteView key, ByteView iv, ByteView plain);
std::optional<Bytes> AesDecrypt(ByteView key, ByteView iv, ByteView cipher);

/// Both numbers big-endian.
struct RsaPublicKey {
    Bytes modulus;
    Bytes exponent;
};

/// Checks a PKCS #1 v1.5 signature over the SHA-256 digest of `data`.
bool VerifyRsaSha256(const RsaPublicKey& key, ByteView data, ByteView signature);

/// Nothing for a text that is not padded Base64.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace kerfu
