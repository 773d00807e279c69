// The signed master configuration: as found, and signed here with a key made for the run, so that
// the payload is read.

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "engine/base/bytes.h"
#include "fuzz_game.h"
#include "online/config/cloud_config.h"
#include "platform/settings.h"

using namespace kerfu;

namespace {

constexpr int KEY_BITS = 2048;
/// The game keeps the exponent in one byte.
constexpr unsigned EXPONENT = 17;

// Made once, before the first input, and used by each call of Signed, so that all signatures match
// the one modulus given to the settings.
EVP_PKEY* key = nullptr;

/// Makes the key, and makes the settings trust it: the modulus behind a mask of zeros.
void MakeKey() {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr);
    BIGNUM* exponent = BN_new();
    BN_set_word(exponent, EXPONENT);
    if (EVP_PKEY_keygen_init(context) <= 0 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(context, KEY_BITS) <= 0 ||
        EVP_PKEY_CTX_set1_rsa_keygen_pubexp(context, exponent) <= 0 ||
        EVP_PKEY_keygen(context, &key) <= 0) {
        std::abort();
    }
    BN_free(exponent);
    EVP_PKEY_CTX_free(context);
    BIGNUM* modulus = nullptr;
    // With a null modulus OpenSSL allocates the number, which is why it is freed here once its
    // bytes are copied.
    if (!EVP_PKEY_get_bn_param(key, "n", &modulus)) std::abort();
    Bytes bytes(KEY_BITS / 8);
    // Pads on the left to the full 256 bytes, so the hex text has the same length whatever the
    // modulus.
    BN_bn2binpad(modulus, bytes.data(), static_cast<int>(bytes.size()));
    BN_free(modulus);
    // The 256 bytes give 512 hex digits, and KEY_BITS / 4 adds 512 zeros as the second half. The
    // exponent 17 is written as "11". Doubled braces stand for single ones in the JSON.
    Settings::Override(fmt::format(R"({{"online": {{"publicKey": {{"exponent": "{:02x}",
        "modulusHalves": "{}{}"}}}}}})",
                                   EXPONENT, ToHex(bytes), std::string(KEY_BITS / 4, '0')));
}

std::string Signed(std::string_view payload) {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    size_t length = 0;
    Bytes signature;
    // The call without a buffer only asks for the greatest length; the second call writes the
    // signature and sets the length that was really used.
    if (EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key) <= 0 ||
        EVP_DigestSign(context, nullptr, &length, AsBytes(payload).data(), payload.size()) <= 0) {
        std::abort();
    }
    signature.resize(length);
    if (EVP_DigestSign(context, signature.data(), &length, AsBytes(payload).data(),
                       payload.size()) <= 0) {
        std::abort();
    }
    EVP_MD_CTX_free(context);
    // Room for the text and the zero that EVP_EncodeBlock appends: 256 bytes need 4 * 86 + 1 =
    // 345. The function returns 344, and the resize drops the zero.
    std::string base64(4 * ((length + 2) / 3) + 1, '\0');
    base64.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), signature.data(),
                                  static_cast<int>(length)));
    return "//sig-0:" + base64 + "\n" + std::string(payload);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzGame::Start();
    MakeKey();
    // If a configuration signed here were refused, the signed inputs would never get as far as
    // their payload, so the run stops at once.
    if (!CloudConfig(Signed(R"({"uri": "a"})")).valid) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view content = AsString(data, size).substr(1);
    // The first byte chooses the form and is not part of the content: odd signs the rest, even
    // passes it on as it is.
    const CloudConfig config(data[0] % 2 == 1 ? Signed(content) : std::string(content));
    CloudConfig::JudgeVersion(content);
    static_cast<void>(config);
    return 0;
}
