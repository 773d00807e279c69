#include "engine/base/crypto.h"

#include <climits>
#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace kerfu {
namespace {

std::optional<Bytes> RunAes(ByteView key, ByteView iv, ByteView input, bool encrypt) {
    if (key.size() != AES_KEY_SIZE || iv.size() != AES_BLOCK_BYTES || input.size() > INT_MAX / 2) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Bytes output(input.size() + AES_BLOCK_BYTES);
    int bodySize = 0;
    int tailSize = 0;
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(),
                                        iv.data(), encrypt) &&
                      EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(),
                                       static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize);
    if (!done) return std::nullopt;
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

Bytes Md5(ByteView data) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (!EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    digest.resize(size);
    return digest;
}

Bytes HmacSha256(ByteView key, ByteView data) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    const void* keyData = key.empty() ? static_cast<const void*>("") : key.data();
    if (!HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), data.data(), data.size(),
              digest.data(), &size)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    digest.resize(size);
    return digest;
}

bool EqualInConstantTime(ByteView a, ByteView b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system has no source of randomness");
    }
    return bytes;
}

std::optional<Bytes> AesEncrypt(ByteView key, ByteView iv, ByteView plain) {
    return RunAes(key, iv, plain, true);
}

std::optional<Bytes> AesDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    return RunAes(key, iv, cipher, false);
}

}  // namespace kerfu
