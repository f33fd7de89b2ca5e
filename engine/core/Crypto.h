#pragma once
// Byte ciphers the game's data needs: AES-128-CBC with PKCS#7 padding and standard Base64.
// Static functions only; a failure is always a result with an error text, never empty or
// partial output passed off as a success.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

using Bytes = std::vector<uint8_t>;

// A value or the reason there is none. Test with Ok() (or as a bool) before reading Value.
template <class T>
struct CryptoResult {
    T Value{};
    std::string Error;

    static CryptoResult Success(T value) { return CryptoResult{std::move(value), {}}; }
    static CryptoResult Failure(std::string error) { return CryptoResult{T{}, std::move(error)}; }
    bool Ok() const { return Error.empty(); }
    explicit operator bool() const { return Ok(); }
};

class Crypto {
public:
    static constexpr size_t AesKeySize = 16;
    static constexpr size_t AesBlockSize = 16;

    // Key and IV must be 16 bytes each; anything else is an error result.
    [[nodiscard]] static CryptoResult<Bytes> AesCbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                                           std::span<const uint8_t> iv);
    // A wrong key or damaged cipher text shows up as bad padding, which is an error result.
    [[nodiscard]] static CryptoResult<Bytes> AesCbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                                           std::span<const uint8_t> iv);

    // Standard alphabet with '=' padding.
    static std::string Base64Encode(std::span<const uint8_t> data);
    // Strict: the length must be a multiple of 4, only the standard alphabet, '=' only as the
    // last one or two characters. Whitespace is a bad character too.
    [[nodiscard]] static CryptoResult<Bytes> Base64Decode(std::string_view text);

    static Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
    static std::string ToString(std::span<const uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }
};

} // namespace eng
