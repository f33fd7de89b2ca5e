/*
 * Pins the enciphered form of a level line: text is encrypted with AES in CBC mode, some bytes
 * trade places, and the result is written as base64. Deciphering undoes these steps in reverse and
 * reports a failure through the result's Ok and Error.
 */
#include <gtest/gtest.h>

#include "engine/core/Crypto.h"
#include "game/Utility/SafetyUtils.h"

namespace {

constexpr const char* PlainLevel = R"({"ids":[1,1,2,2,2,2,1,1,0,0,0,0],"minSteps":2,"hintPath":[1,3,2,1]})";
constexpr const char* CipherLevel =
    "c3PbNQpOLRZUJ4yTwO+7Qco5+D1RWuNXpoXlG85eSKF0vECZGytls9nYchiAybDvK6yAwv1WwX0wJSldt3BpppRyFj+o7Gp+K6wQziBTQPA=";

TEST(SafetyUtils, KnownLineEnciphersAndDeciphersExactly) {
    // The pass phrase bytes serve as both key and initial vector, so the same text always gives
    // the same line and can be compared with a fixed one.
    auto line = SafetyUtils::Encrypt(PlainLevel, SafetyUtils::DefaultSecretKey);
    ASSERT_TRUE(line.Ok()) << line.Error;
    EXPECT_EQ(line.Value, CipherLevel);

    auto text = SafetyUtils::Decrypt(CipherLevel, SafetyUtils::DefaultSecretKey);
    ASSERT_TRUE(text.Ok()) << text.Error;
    EXPECT_EQ(text.Value, PlainLevel);
}

TEST(SafetyUtils, PassPhraseIsSixteenUtf16Bytes) {
    eng::Bytes key = SafetyUtils::PasswordBytes("tGAwpeHk");
    // Eight characters at two bytes each, low byte first, give the 16 bytes of an AES-128 key.
    ASSERT_EQ(key.size(), 16u);
    EXPECT_EQ(key[0], 't');
    EXPECT_EQ(key[1], 0);
    EXPECT_EQ(key[14], 'k');
    EXPECT_EQ(key[15], 0);
}

TEST(SafetyUtils, ByteExchangeIsPartOfTheFormat) {
    // Without the exchange the cipher text is plain AES output: deciphering that with the
    // exchange applied must not give the text back.
    eng::Bytes key = SafetyUtils::PasswordBytes(SafetyUtils::DefaultSecretKey);
    auto raw = eng::Crypto::AesCbcEncrypt(eng::Crypto::ToBytes(PlainLevel), key, key);
    ASSERT_TRUE(raw.Ok());
    auto swapped = SafetyUtils::Encrypt(eng::Crypto::ToBytes(PlainLevel), SafetyUtils::DefaultSecretKey);
    ASSERT_TRUE(swapped.Ok());
    size_t n = raw.Value.size();
    // The exchange is checked on one pair: the first byte and the last but one trade places.
    EXPECT_EQ(swapped.Value[0], raw.Value[n - 2]);
    EXPECT_EQ(swapped.Value[n - 2], raw.Value[0]);

    auto wrong = SafetyUtils::Decrypt(raw.Value, SafetyUtils::DefaultSecretKey);
    // Bytes in the wrong order may break the padding or merely decipher to other text; either
    // counts.
    EXPECT_TRUE(!wrong.Ok() || eng::Crypto::ToString(wrong.Value) != PlainLevel);
}

TEST(SafetyUtils, BadLinesAreFailuresNotEmptyText) {
    struct Case {
        const char* name;
        std::string line;
        std::string password;
    };
    // The truncated line keeps 44 base64 characters, which decode to 33 bytes and so are no whole
    // number of 16-byte blocks.
    const Case cases[] = {
        {"not base64", "this is not base64!", "tGAwpeHk"},
        {"empty", "", "tGAwpeHk"},
        {"wrong pass phrase", CipherLevel, "WrongKey"},
        {"truncated", std::string(CipherLevel).substr(0, 44), "tGAwpeHk"},
        {"key of wrong length", CipherLevel, "short"},
    };
    for (const Case& c : cases) {
        auto result = SafetyUtils::Decrypt(c.line, c.password);
        EXPECT_FALSE(result.Ok()) << c.name;
        EXPECT_FALSE(result.Error.empty()) << c.name;
    }
    EXPECT_FALSE(SafetyUtils::Encrypt("text", "short").Ok());
}

TEST(SafetyUtils, SecretKeyIsASettingWithTheShippedDefault) {
    EXPECT_EQ(SafetyUtils::SecretKey(), "tGAwpeHk");
    SafetyUtils::SetSecretKey("AbCdEfGh");
    EXPECT_EQ(SafetyUtils::SecretKey(), "AbCdEfGh");
    // The key is shared by the whole process, so the default is put back for the tests that run
    // later.
    SafetyUtils::SetSecretKey(std::string(SafetyUtils::DefaultSecretKey));
}

} // namespace
