/*
 * Turns a line of text into printable cipher text and back. The text overloads handle Base64 and
 * hand the rest to the byte overloads, which derive the key through PasswordBytes and apply Swap:
 * after AES when enciphering, before AES when deciphering. The pass phrase kept here is one string
 * per process, and the cipher methods never read it, so callers pass in the phrase they want.
 */
#include "game/Utility/SafetyUtils.h"

#include <utility>

const std::string& SafetyUtils::SecretKey() {
    return Key();
}

// Assigns into the shared string, so a reference taken earlier from SecretKey() shows the new
// phrase too.
void SafetyUtils::SetSecretKey(std::string key) {
    Key() = std::move(key);
}

// A function-local static is built on the first call, so code running during static initialisation
// can already ask for the key.
std::string& SafetyUtils::Key() {
    static std::string key(DefaultSecretKey);
    return key;
}

// Each pass decodes one code point and appends it low byte first: "A" becomes 41 00. A byte that
// starts no recognised sequence, or a lead byte whose sequence runs past the end, keeps the preset
// U+FFFD and uses up one byte.
eng::Bytes SafetyUtils::PasswordBytes(std::string_view password) {
    // UTF-8 to UTF-16LE; a malformed sequence becomes U+FFFD so the key length stays honest.
    eng::Bytes out;
    auto put = [&out](uint32_t unit) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>((unit >> 8) & 0xFF));
    };
    size_t i = 0;
    while (i < password.size()) {
        uint8_t c = static_cast<uint8_t>(password[i]);
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < password.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<uint8_t>(password[i + 1]) & 0x3Fu);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < password.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<uint8_t>(password[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<uint8_t>(password[i + 2]) & 0x3Fu);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < password.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<uint8_t>(password[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<uint8_t>(password[i + 2]) & 0x3Fu) << 6) | (static_cast<uint8_t>(password[i + 3]) & 0x3Fu);
            len = 4;
        }
        // Code points above U+FFFF need a surrogate pair. U+1F600 leaves F600 after the
        // subtraction, giving D83D and DE00, stored as 3D D8 00 DE.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
        i += len;
    }
    return out;
}

// The exchange is its own inverse, so Encrypt and Decrypt share it. With exactly two bytes, both
// indexes are 0 and nothing changes.
void SafetyUtils::Swap(std::span<uint8_t> encryptedData) {
    size_t n = encryptedData.size();
    if (n < 2)
        return;
    std::swap(encryptedData[0], encryptedData[n - 2]);
}

eng::CryptoResult<eng::Bytes> SafetyUtils::Encrypt(std::span<const uint8_t> input, std::string_view password) {
    eng::Bytes key = PasswordBytes(password);
    // The same bytes serve as key and IV. A CBC IV is one 16-byte block, so the phrase has to come
    // to eight UTF-16 units.
    auto result = eng::Crypto::AesCbcEncrypt(input, key, key);
    if (!result)
        return eng::CryptoResult<eng::Bytes>::Failure("encipher failed: " + result.Error);
    Swap(result.Value);
    return result;
}

eng::CryptoResult<eng::Bytes> SafetyUtils::Decrypt(std::span<const uint8_t> content, std::string_view password) {
    if (content.size() < 2)
        return eng::CryptoResult<eng::Bytes>::Failure("decipher failed: cipher text too short");
    // Swap writes in place and the content is a read-only view, so it works on a copy.
    eng::Bytes data(content.begin(), content.end());
    Swap(data);
    eng::Bytes key = PasswordBytes(password);
    auto result = eng::Crypto::AesCbcDecrypt(data, key, key);
    if (!result)
        return eng::CryptoResult<eng::Bytes>::Failure("decipher failed: " + result.Error);
    return result;
}

eng::CryptoResult<std::string> SafetyUtils::Encrypt(std::string_view input, std::string_view password) {
    auto bytes = Encrypt(eng::Crypto::ToBytes(input), password);
    if (!bytes)
        return eng::CryptoResult<std::string>::Failure(bytes.Error);
    return eng::CryptoResult<std::string>::Success(eng::Crypto::Base64Encode(bytes.Value));
}

// Undoes the layers in reverse order. The byte overload's error already carries the "decipher
// failed" prefix, so it is passed on unchanged.
eng::CryptoResult<std::string> SafetyUtils::Decrypt(std::string_view content, std::string_view password) {
    auto bytes = eng::Crypto::Base64Decode(content);
    if (!bytes)
        return eng::CryptoResult<std::string>::Failure("decipher failed: not Base64: " + bytes.Error);
    auto plain = Decrypt(bytes.Value, password);
    if (!plain)
        return eng::CryptoResult<std::string>::Failure(plain.Error);
    return eng::CryptoResult<std::string>::Success(eng::Crypto::ToString(plain.Value));
}
