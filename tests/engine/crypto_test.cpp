/*
 * Checks the digests, the HMAC and the AES functions against fixed answers, and AES also against
 * OpenSSL's own cipher. Inputs are built with Hex and Repeated, and digests are compared as
 * lower-case hex so that a failure is readable. The AES functions return an optional, so refused
 * input is expected as nullopt and not as an exception.
 */
#include "engine/base/crypto.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace kerfu {
namespace {

// A vector that does not parse stops the test at value() and never reaches a comparison.
Bytes Hex(std::string_view text) {
    return FromHex(text).value();
}

Bytes Repeated(uint8_t byte, size_t count) {
    // Round brackets mean a count and a fill value; braces would be read as a list of the two.
    return Bytes(count, byte);
}

TEST(CryptoTest, DigestsGiveThePublishedAnswers) {
    struct Case {
        Bytes (*digest)(ByteView);
        Bytes data;
        std::string_view expected;
    };
    // Empty input still has one block of padding to digest. The thousand bytes fill fifteen blocks
    // of 64 and leave 40, so the end marker and the length still fit in the sixteenth.
    const Case cases[] = {
        {Md5, {}, "d41d8cd98f00b204e9800998ecf8427e"},
        {Md5, Bytes(AsBytes("abc").begin(), AsBytes("abc").end()),
         "900150983cd24fb0d6963f7d28e17f72"},
        {Sha256, {}, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {Sha256, Bytes(AsBytes("abc").begin(), AsBytes("abc").end()),
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // Two blocks, with the length in the second.
        {Sha256, Repeated('a', 1000),
         "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ToHex(test.digest(test.data)), test.expected) << test.data.size();
    }
}

TEST(CryptoTest, HmacGivesTheAnswersOfRfc4231) {
    struct Case {
        Bytes key;
        std::string_view data;
        std::string_view expected;
    };
    // The last case has an empty key and an empty message, both of which are valid input.
    const Case cases[] = {
        {Repeated(0x0b, 20), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {Hex("4a656665"), "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        // A key longer than a block is hashed first.
        {Repeated(0xaa, 131), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {{}, "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ToHex(HmacSha256(test.key, AsBytes(test.data))), test.expected) << test.data;
    }
}

TEST(CryptoTest, AesMatchesThePublishedVectorAndPadsLikeOpenSslsCipher) {
    // NIST SP 800-38A, F.2.5: AES-256 in CBC mode, four blocks.
    const Bytes key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain =
        Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
            "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    // The 64 bytes of text are already whole blocks, yet padding always adds at least one byte,
    // here sixteen. Only the first 64 bytes can be compared with the vector.
    const Bytes cipher = AesEncrypt(key, iv, plain).value();
    ASSERT_EQ(cipher.size(), 80u) << "a whole block of padding";
    EXPECT_EQ(ToHex(ByteView(cipher).first(64)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
              "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

    // Every length round a block's, against the library's own padded cipher.
    for (size_t length = 0; length <= 33; ++length) {
        const ByteView part = ByteView(plain).first(length);
        // Padding adds from 1 to 16 bytes, so this is room enough for any length.
        Bytes expected(length + 16);
        int body = 0;
        int tail = 0;
        EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
        ASSERT_TRUE(
            EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) &&
            EVP_EncryptUpdate(context, expected.data(), &body, part.data(),
                              static_cast<int>(length)) &&
            EVP_EncryptFinal_ex(context, expected.data() + body, &tail));
        EVP_CIPHER_CTX_free(context);
        // Cuts the buffer to what was written: 15 bytes give 16, 16 give 32 and 33 give 48.
        expected.resize(body + tail);
        EXPECT_EQ(AesEncrypt(key, iv, part), expected) << length;
        EXPECT_EQ(AesDecrypt(key, iv, expected), Bytes(part.begin(), part.end())) << length;
    }
}

TEST(CryptoTest, AesRefusesWhatNoPaddedCipherGives) {
    const Bytes key = Repeated(7, AES_KEY_SIZE);
    const Bytes iv = Repeated(9, AES_BLOCK_BYTES);
    // Blocks whose last bytes are no padding, enciphered without any.
    const auto enciphered = [&](const Bytes& block) {
        Bytes cipher(block.size());
        int size = 0;
        EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
        // Without this OpenSSL would add valid padding of its own, and the bad last bytes would no
        // longer be at the end.
        EVP_CIPHER_CTX_set_padding(context, 0);
        // Whole blocks come out of this call in full, so no final call is needed.
        EVP_EncryptUpdate(context, cipher.data(), &size, block.data(),
                          static_cast<int>(block.size()));
        EVP_CIPHER_CTX_free(context);
        return cipher;
    };
    // The last byte tells how many bytes to strip, from 1 to 16; zero is below that range and 17
    // above it.
    Bytes endsInZero = Repeated(1, 16);
    endsInZero.back() = 0;
    Bytes endsPastABlock = Repeated(17, 16);
    Bytes inconsistent = Repeated(3, 16);
    // The last byte says three, but the bytes at 13 to 15 are then 4, 3, 3 and do not agree.
    inconsistent[13] = 4;
    for (const Bytes& block : {endsInZero, endsPastABlock, inconsistent}) {
        EXPECT_EQ(AesDecrypt(key, iv, enciphered(block)), std::nullopt) << ToHex(block);
    }
    Bytes valid = Repeated(3, 16);
    // The same block without the altered byte is accepted and loses three bytes, so the refusals
    // above come from the padding alone.
    EXPECT_EQ(AesDecrypt(key, iv, enciphered(valid)), Repeated(3, 13));

    // Even an empty message enciphers to one block, so no bytes at all cannot be a cipher text.
    EXPECT_EQ(AesDecrypt(key, iv, {}), std::nullopt);
    EXPECT_EQ(AesDecrypt(key, iv, Repeated(0, 15)), std::nullopt) << "not whole blocks";
    EXPECT_EQ(AesDecrypt(Repeated(7, 16), iv, enciphered(valid)), std::nullopt) << "short key";
    EXPECT_EQ(AesEncrypt(key, Repeated(9, 8), valid), std::nullopt) << "short iv";
}

}  // namespace
}  // namespace kerfu
