#include "engine/base/crypto.h"

// Digests and the cipher go through OpenSSL's own routines for each algorithm, declared as of its
// 1.1.1 interface: the higher interface looks each algorithm up among providers, and bringing the
// default provider up at the first use maps in some 2 MB more of the library, and its tables, for
// the few kilobytes of a save or a replay that the game seals at every start. Those routines come
// from OpenSSL's static library, some 50 KB of code: the shared one costs 1.5 MB resident only to
// be mapped and relocated, and can never be let go (it is built not to be unloaded). Signatures
// still take the higher interface, from the shared library loaded at the first signature checked,
// as only the online settings are signed.
#define OPENSSL_API_COMPAT 10101

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <memory>
#include <stdexcept>

#include <dlfcn.h>
#include <openssl/aes.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/opensslv.h>
#include <openssl/param_build.h>
#include <openssl/sha.h>
#include <sys/random.h>

#include "engine/base/log.h"

namespace kerfu {

// The functions of the shared library that checking a signature calls, each named once.
#define KERFU_SIGNATURE_FUNCTIONS(FUNCTION) \
    FUNCTION(BN_bin2bn)                     \
    FUNCTION(BN_free)                       \
    FUNCTION(OSSL_PARAM_BLD_new)            \
    FUNCTION(OSSL_PARAM_BLD_free)           \
    FUNCTION(OSSL_PARAM_BLD_push_BN)        \
    FUNCTION(OSSL_PARAM_BLD_to_param)       \
    FUNCTION(OSSL_PARAM_free)               \
    FUNCTION(EVP_PKEY_CTX_new_from_name)    \
    FUNCTION(EVP_PKEY_CTX_free)             \
    FUNCTION(EVP_PKEY_fromdata_init)        \
    FUNCTION(EVP_PKEY_fromdata)             \
    FUNCTION(EVP_PKEY_free)                 \
    FUNCTION(EVP_MD_CTX_new)                \
    FUNCTION(EVP_MD_CTX_free)               \
    FUNCTION(EVP_DigestVerifyInit)          \
    FUNCTION(EVP_DigestVerify)              \
    FUNCTION(EVP_sha256)

namespace {

struct SignatureFunctions {
#define KERFU_SIGNATURE_POINTER(name) decltype(&::name) name = nullptr;
    KERFU_SIGNATURE_FUNCTIONS(KERFU_SIGNATURE_POINTER)
#undef KERFU_SIGNATURE_POINTER
};

#define KERFU_TEXT(value) #value
#define KERFU_LIBRARY_NAME(major) "libcrypto.so." KERFU_TEXT(major)

/// The shared library's functions, loaded at the first call; null, once logged, where it or one of
/// them can't be found.
const SignatureFunctions* LoadSignatureFunctions() {
    static const std::unique_ptr<const SignatureFunctions> loaded = [] {
        constexpr const char* LIBRARY = KERFU_LIBRARY_NAME(OPENSSL_VERSION_MAJOR);
        // Never closed: the library is built to stay until the process ends.
        void* handle = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            Log::Warning("signatures can't be checked: {}", dlerror());
            return std::unique_ptr<SignatureFunctions>();
        }
        auto functions = std::make_unique<SignatureFunctions>();
        const auto resolve = [&]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(handle, name));
            if (!function) Log::Warning("signatures can't be checked: {} has no {}", LIBRARY, name);
            return function != nullptr;
        };
#define KERFU_SIGNATURE_RESOLVE(name) &&resolve(functions->name, #name)
        const bool found = true KERFU_SIGNATURE_FUNCTIONS(KERFU_SIGNATURE_RESOLVE);
#undef KERFU_SIGNATURE_RESOLVE
        return found ? std::move(functions) : nullptr;
    }();
    return loaded.get();
}

/// PKCS #7 padding: a whole block of padding when the input fills its last block.
Bytes Padded(ByteView input) {
    const size_t padding = AES_BLOCK_BYTES - input.size() % AES_BLOCK_BYTES;
    Bytes padded(input.begin(), input.end());
    padded.resize(input.size() + padding, static_cast<uint8_t>(padding));
    return padded;
}

std::optional<Bytes> RunAes(ByteView key, ByteView iv, Bytes input, bool encrypt) {
    if (key.size() != AES_KEY_SIZE || iv.size() != AES_BLOCK_BYTES ||
        input.size() % AES_BLOCK_BYTES != 0) {
        return std::nullopt;
    }
    AES_KEY schedule;
    const int bits = static_cast<int>(AES_KEY_SIZE * CHAR_BIT);
    if ((encrypt ? AES_set_encrypt_key(key.data(), bits, &schedule)
                 : AES_set_decrypt_key(key.data(), bits, &schedule)) != 0) {
        return std::nullopt;
    }
    std::array<uint8_t, AES_BLOCK_BYTES> chain;
    std::copy(iv.begin(), iv.end(), chain.begin());
    Bytes output(input.size());
    AES_cbc_encrypt(input.data(), output.data(), input.size(), &schedule, chain.data(),
                    encrypt ? AES_ENCRYPT : AES_DECRYPT);
    OPENSSL_cleanse(&schedule, sizeof(schedule));
    return output;
}

/// Nothing unless the text ends in whole, consistent PKCS #7 padding.
std::optional<Bytes> Unpadded(Bytes plain) {
    if (plain.empty()) return std::nullopt;
    const size_t padding = plain.back();
    if (padding == 0 || padding > AES_BLOCK_BYTES || padding > plain.size() ||
        !std::all_of(plain.end() - padding, plain.end(),
                     [&](uint8_t byte) { return byte == padding; })) {
        return std::nullopt;
    }
    plain.resize(plain.size() - padding);
    return plain;
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* resource, void (*release)(T*)) {
    return {resource, release};
}

/// Null for numbers that make no key.
auto Import(const SignatureFunctions& ssl, const RsaPublicKey& key) {
    const auto number = [&](ByteView bigEndian) {
        return Own(ssl.BN_bin2bn(bigEndian.data(), static_cast<int>(bigEndian.size()), nullptr),
                   ssl.BN_free);
    };
    const auto modulus = number(key.modulus);
    const auto exponent = number(key.exponent);
    const auto builder = Own(ssl.OSSL_PARAM_BLD_new(), ssl.OSSL_PARAM_BLD_free);
    ssl.OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    ssl.OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    const auto parameters = Own(ssl.OSSL_PARAM_BLD_to_param(builder.get()), ssl.OSSL_PARAM_free);
    const auto context =
        Own(ssl.EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), ssl.EVP_PKEY_CTX_free);
    EVP_PKEY* imported = nullptr;
    if (ssl.EVP_PKEY_fromdata_init(context.get()) == 1) {
        ssl.EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_PUBLIC_KEY, parameters.get());
    }
    return Own(imported, ssl.EVP_PKEY_free);
}

template <class Context>
Bytes Digest(ByteView data, size_t size, int (*init)(Context*),
             int (*update)(Context*, const void*, size_t), int (*final)(uint8_t*, Context*)) {
    Bytes digest(size);
    Context context;
    init(&context);
    update(&context, data.data(), data.size());
    final(digest.data(), &context);
    return digest;
}

}  // namespace

Bytes Md5(ByteView data) {
    return Digest(data, MD5_DIGEST_LENGTH, MD5_Init, MD5_Update, MD5_Final);
}

Bytes Sha256(ByteView data) {
    return Digest(data, SHA256_DIGEST_LENGTH, SHA256_Init, SHA256_Update, SHA256_Final);
}

Bytes HmacSha256(ByteView key, ByteView data) {
    // RFC 2104: a key longer than a block is hashed first, and either is padded with zeros.
    std::array<uint8_t, SHA256_CBLOCK> block{};
    if (key.size() > block.size()) {
        const Bytes hashed = Sha256(key);
        std::copy(hashed.begin(), hashed.end(), block.begin());
    } else {
        std::copy(key.begin(), key.end(), block.begin());
    }
    const auto pad = [&](uint8_t with) {
        std::array<uint8_t, SHA256_CBLOCK> padded;
        std::transform(block.begin(), block.end(), padded.begin(),
                       [&](uint8_t byte) { return byte ^ with; });
        return padded;
    };
    SHA256_CTX context;
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256_Init(&context);
    SHA256_Update(&context, pad(0x36).data(), block.size());
    SHA256_Update(&context, data.data(), data.size());
    SHA256_Final(digest.data(), &context);
    SHA256_Init(&context);
    SHA256_Update(&context, pad(0x5c).data(), block.size());
    SHA256_Update(&context, digest.data(), digest.size());
    SHA256_Final(digest.data(), &context);
    OPENSSL_cleanse(block.data(), block.size());
    return digest;
}

bool EqualInConstantTime(ByteView a, ByteView b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes SecureRandomBytes(size_t count) {
    // From the system's generator, which OpenSSL's own would seed itself from: bringing that one
    // up is what brings the default provider up.
    Bytes bytes(count);
    for (size_t filled = 0; filled < count;) {
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno != EINTR) {
            throw std::runtime_error("the system has no source of randomness");
        }
        if (got > 0) filled += static_cast<size_t>(got);
    }
    return bytes;
}

std::optional<Bytes> AesEncrypt(ByteView key, ByteView iv, ByteView plain) {
    return RunAes(key, iv, Padded(plain), true);
}

std::optional<Bytes> AesDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    const auto plain = RunAes(key, iv, Bytes(cipher.begin(), cipher.end()), false);
    return plain ? Unpadded(*plain) : std::nullopt;
}

bool VerifyRsaSha256(const RsaPublicKey& key, ByteView data, ByteView signature) {
    const SignatureFunctions* ssl = LoadSignatureFunctions();
    if (!ssl) return false;
    const auto imported = Import(*ssl, key);
    const auto context = Own(ssl->EVP_MD_CTX_new(), ssl->EVP_MD_CTX_free);
    return imported && context &&
           ssl->EVP_DigestVerifyInit(context.get(), nullptr, ssl->EVP_sha256(), nullptr,
                                     imported.get()) == 1 &&
           ssl->EVP_DigestVerify(context.get(), signature.data(), signature.size(), data.data(),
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
