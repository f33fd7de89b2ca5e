/*
 * Checks AES-CBC against a published vector and Base64 against fixed texts, then passes the output
 * of one through the other. Encryption and decryption share one fixed key and IV, which makes the
 * cipher texts repeatable. Operations that can fail return a result with a value or an error text,
 * so the tests read Value after a success and expect it empty after a failure.
 */
#include "engine/core/Crypto.h"

#include <gtest/gtest.h>

using eng::Bytes;
using eng::Crypto;

namespace {

// Reads two digits per byte, so "2b7e" becomes 0x2b, 0x7e. The i + 1 bound drops an unpaired last
// digit, and stoi throws on a pair such as "zz".
Bytes Hex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

const Bytes kKey = Hex("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kIv = Hex("000102030405060708090a0b0c0d0e0f");

} // namespace

TEST(Aes, MatchesNistCbcVectorAndAddsAFullPaddingBlock) {
    Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172a"
                      "ae2d8a571e03ac9c9eb76fac45af8e51"
                      "30c81c46a35ce411e5fbc1191a0a52ef"
                      "f69f2445df4f9b17ad2b417be66c3710");
    Bytes expected = Hex("7649abac8119b246cee98e9b12e9197d"
                         "5086cb9b507219ee95db113a917678b2"
                         "73bed6b8e3c1743b7116e69e22229516"
                         "3ff1caa1681fac09120eca307586e1a7");
    auto cipher = Crypto::AesCbcEncrypt(plain, kKey, kIv);
    ASSERT_TRUE(cipher) << cipher.Error;
    // Block-aligned input gains one whole block of padding.
    ASSERT_EQ(cipher.Value.size(), 80u);
    EXPECT_EQ(Bytes(cipher.Value.begin(), cipher.Value.begin() + 64), expected);

    auto back = Crypto::AesCbcDecrypt(cipher.Value, kKey, kIv);
    ASSERT_TRUE(back) << back.Error;
    EXPECT_EQ(back.Value, plain);
}

TEST(Aes, RoundTripsEveryLengthAroundABlock) {
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 100u}) {
        Bytes plain(n);
        for (size_t i = 0; i < n; ++i)
            plain[i] = static_cast<uint8_t>(i * 7 + 3);
        auto cipher = Crypto::AesCbcEncrypt(plain, kKey, kIv);
        ASSERT_TRUE(cipher) << n;
        // Padding adds 1 to 16 bytes: 15 bytes give 15 / 16 + 1 = 1 block, 16 give 2 blocks or 32
        // bytes, and empty input still gives 16.
        EXPECT_EQ(cipher.Value.size(), (n / 16 + 1) * 16) << n;
        auto back = Crypto::AesCbcDecrypt(cipher.Value, kKey, kIv);
        ASSERT_TRUE(back) << n << ": " << back.Error;
        EXPECT_EQ(back.Value, plain) << n;
    }
}

TEST(Aes, FailuresAreErrorsNotOutput) {
    Bytes plain = Crypto::ToBytes("{\"ids\":[1,2,3,4]}");
    Bytes cipher = Crypto::AesCbcEncrypt(plain, kKey, kIv).Value;
    // A wrong key can by chance yield valid padding, so this case holds for these fixed bytes; a
    // new text or key may need a different flipped bit.
    Bytes wrongKey = kKey;
    wrongKey[0] ^= 0x01;

    struct Case {
        const char* Name;
        Bytes Cipher, Key, Iv;
    };
    // The text is 17 bytes, so its cipher text is 32. Without the last 16 the length is still a
    // whole block, but the decrypted text then ends in "]" (0x5d = 93), which is no padding length
    // from 1 to 16.
    const Case cases[] = {
        {"wrong key fails the padding", cipher, wrongKey, kIv},
        {"truncated to a non-block length", Bytes(cipher.begin(), cipher.end() - 1), kKey, kIv},
        {"last block cut off", Bytes(cipher.begin(), cipher.end() - 16), kKey, kIv},
        {"empty cipher text", Bytes{}, kKey, kIv},
        {"short key", cipher, Bytes(15, 1), kIv},
        {"long IV", cipher, kKey, Bytes(17, 1)},
    };
    for (const Case& c : cases) {
        auto result = Crypto::AesCbcDecrypt(c.Cipher, c.Key, c.Iv);
        EXPECT_FALSE(result.Ok()) << c.Name;
        EXPECT_FALSE(result.Error.empty()) << c.Name;
        EXPECT_TRUE(result.Value.empty()) << c.Name;
    }
    EXPECT_FALSE(Crypto::AesCbcEncrypt(plain, Bytes(8, 1), kIv).Ok());
}

TEST(Base64, Rfc4648VectorsBothWays) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(Crypto::Base64Encode(Crypto::ToBytes(plain)), encoded);
        auto decoded = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded << ": " << decoded.Error;
        EXPECT_EQ(Crypto::ToString(decoded.Value), plain);
    }
    // Both extra alphabet characters.
    Bytes high = {0xfb, 0xff, 0xbf};
    // The 24 bits split into the six-bit values 62, 63, 62, 63, which are the last two places of
    // the alphabet.
    EXPECT_EQ(Crypto::Base64Encode(high), "+/+/");
    EXPECT_EQ(Crypto::Base64Decode("+/+/").Value, high);
}

TEST(Base64, RejectsBadCharactersAndLengths) {
    // Whitespace is rejected rather than skipped, padding may stand only at the end, and the URL
    // alphabet's - and _ are not accepted.
    for (const char* bad : {"Zg=", "Zm9vY", "Zm9v!mFy", "Zm 9v", "Zm9v\n", "Z===", "====", "Zg==Zg==", "Zm=v",
                            "Zm9-", "Zm9_"}) {
        auto result = Crypto::Base64Decode(bad);
        EXPECT_FALSE(result.Ok()) << bad;
        EXPECT_TRUE(result.Value.empty()) << bad;
    }
}

TEST(Base64, CarriesCipherTextThroughText) {
    Bytes plain = Crypto::ToBytes("中文 and ASCII");
    auto cipher = Crypto::AesCbcEncrypt(plain, kKey, kIv);
    std::string line = Crypto::Base64Encode(cipher.Value);
    auto decoded = Crypto::Base64Decode(line);
    ASSERT_TRUE(decoded);
    auto back = Crypto::AesCbcDecrypt(decoded.Value, kKey, kIv);
    ASSERT_TRUE(back);
    EXPECT_EQ(Crypto::ToString(back.Value), "中文 and ASCII");
}
