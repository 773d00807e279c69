#include "engine/base/crypto.h"

#include <climits>
#include <memory>
#include <stdexcept>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/param_build.h>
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

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* resource, void (*release)(T*)) {
    return {resource, release};
}

auto ToNumber(ByteView bigEndian) {
    return Own(BN_bin2bn(bigEndian.data(), static_cast<int>(bigEndian.size()), nullptr), BN_free);
}

/// Null for numbers that make no key.
auto Import(const RsaPublicKey& key) {
    const auto modulus = ToNumber(key.modulus);
    const auto exponent = ToNumber(key.exponent);
    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context =
        Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* imported = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) == 1) {
        EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_PUBLIC_KEY, parameters.get());
    }
    return Own(imported, EVP_PKEY_free);
}

}  // namespace

namespace {

Bytes Digest(ByteView data, const EVP_MD* kind, const char* name) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (!EVP_Digest(data.data(), data.size(), digest.data(), &size, kind, nullptr)) {
        throw std::runtime_error(std::string(name) + " is not available");
    }
    digest.resize(size);
    return digest;
}

}  // namespace

Bytes Md5(ByteView data) {
    return Digest(data, EVP_md5(), "MD5");
}

Bytes Sha256(ByteView data) {
    return Digest(data, EVP_sha256(), "SHA-256");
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

bool VerifyRsaSha256(const RsaPublicKey& key, ByteView data, ByteView signature) {
    const auto imported = Import(key);
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return imported && context &&
           EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, imported.get()) ==
               1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), data.data(),
                            data.size()) == 1;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.size() > INT_MAX / 2) return std::nullopt;
    const auto context = Own(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    Bytes bytes(text.size() + 1);
    int bodySize = 0;
    int tailSize = 0;
    EVP_DecodeInit(context.get());
    if (EVP_DecodeUpdate(context.get(), bytes.data(), &bodySize, AsBytes(text).data(),
                         static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), bytes.data() + bodySize, &tailSize) < 0) {
        return std::nullopt;
    }
    bytes.resize(bodySize + tailSize);
    return bytes;
}

}  // namespace kerfu
