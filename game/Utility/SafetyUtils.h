#pragma once
// The level-line cipher: UTF-8 text, AES-128-CBC with PKCS#7, key and IV both the UTF-16LE
// bytes of the pass phrase, byte 0 exchanged with byte n - 2, then Base64. The level files and
// the level tools share it. Every operation reports a failure as a failure with its reason.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Crypto.h"

class SafetyUtils {
public:
    // The pass phrase the shipped level files are enciphered with; the game's configuration
    // may replace it (SetSecretKey) without a rebuild.
    static constexpr std::string_view DefaultSecretKey = "tGAwpeHk";

    static const std::string& SecretKey();
    static void SetSecretKey(std::string key);

    [[nodiscard]] static eng::CryptoResult<std::string> Encrypt(std::string_view input, std::string_view password);
    [[nodiscard]] static eng::CryptoResult<eng::Bytes> Encrypt(std::span<const uint8_t> input, std::string_view password);
    [[nodiscard]] static eng::CryptoResult<std::string> Decrypt(std::string_view content, std::string_view password);
    [[nodiscard]] static eng::CryptoResult<eng::Bytes> Decrypt(std::span<const uint8_t> content, std::string_view password);

    // Exchanges the first byte with the second-to-last, in place; fewer than two bytes stay as they are.
    static void Swap(std::span<uint8_t> encryptedData);

    // The UTF-16LE bytes of a UTF-8 pass phrase (16 for eight ASCII letters).
    static eng::Bytes PasswordBytes(std::string_view password);

private:
    static std::string& Key();
};
