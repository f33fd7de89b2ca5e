/*
 * Encrypts and decrypts with AES-128 in CBC mode through OpenSSL, and converts bytes to and from
 * Base64 text by hand. Both AES calls share RunAes, which checks sizes before touching OpenSSL and
 * reports trouble as a failed result, not an exception. The functions keep no state of their own
 * between calls; OpenSSL's error queue is emptied whenever an error is turned into text.
 */
#include "engine/core/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace eng {

namespace {

struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// Takes the oldest queued error, then drops the rest so that a later failure is not described by a
// stale entry.
std::string OpenSslError(const char* what) {
    std::string text = what;
    unsigned long code = ERR_get_error();
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof(buffer));
        text += ": ";
        text += buffer;
    }
    ERR_clear_error();
    return text;
}

CryptoResult<Bytes> RunAes(bool encrypt, std::span<const uint8_t> input, std::span<const uint8_t> key,
                           std::span<const uint8_t> iv) {
    if (key.size() != Crypto::AesKeySize)
        return CryptoResult<Bytes>::Failure("AES-128 key must be 16 bytes, got " + std::to_string(key.size()));
    if (iv.size() != Crypto::AesBlockSize)
        return CryptoResult<Bytes>::Failure("AES-128 IV must be 16 bytes, got " + std::to_string(iv.size()));
    // OpenSSL takes lengths as int, and the padded output can be a block longer than the input, so
    // room for 16 bytes is kept below INT_MAX.
    if (input.size() > static_cast<size_t>(INT_MAX - static_cast<int>(Crypto::AesBlockSize)))
        return CryptoResult<Bytes>::Failure("AES input too large");
    // Padded cipher text has at least one whole block, even for empty plain text.
    if (!encrypt && (input.empty() || input.size() % Crypto::AesBlockSize != 0))
        return CryptoResult<Bytes>::Failure("AES cipher text length " + std::to_string(input.size()) +
                                            " is not a positive multiple of 16");

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return CryptoResult<Bytes>::Failure(OpenSslError("EVP_CIPHER_CTX_new failed"));
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return CryptoResult<Bytes>::Failure(OpenSslError("AES init failed"));
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

    // Padding adds 1 to 16 bytes: 20 bytes of plain text become 32, and 16 also become 32. One
    // spare block covers the worst case.
    Bytes output(input.size() + Crypto::AesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return CryptoResult<Bytes>::Failure(OpenSslError("AES update failed"));
    int tail = 0;
    // The update can hold back the last block, so this step writes it after the `written` bytes;
    // when decrypting it also checks and strips the padding.
    if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &tail) != 1)
        return CryptoResult<Bytes>::Failure(
            OpenSslError(encrypt ? "AES final block failed" : "AES decrypt failed (bad padding: wrong key or damaged data)"));
    output.resize(static_cast<size_t>(written + tail));
    return CryptoResult<Bytes>::Success(std::move(output));
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet, with -1 for any other character, '=' and line breaks included.
int DecodeChar(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

CryptoResult<Bytes> Crypto::AesCbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                          std::span<const uint8_t> iv) {
    return RunAes(true, plain, key, iv);
}

CryptoResult<Bytes> Crypto::AesCbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                          std::span<const uint8_t> iv) {
    return RunAes(false, cipher, key, iv);
}

std::string Crypto::Base64Encode(std::span<const uint8_t> data) {
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = data.size() - i;
    // One leftover byte fills two characters, with zero bits below it: 0x4D gives 19 and 16,
    // written as "TQ==".
    if (rest == 1) {
        uint32_t v = uint32_t(data[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

CryptoResult<Bytes> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return CryptoResult<Bytes>::Failure("Base64 length " + std::to_string(text.size()) + " is not a multiple of 4");
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = 1;
        if (text.size() >= 2 && text[text.size() - 2] == '=')
            padding = 2;
    }
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    // Only the last two places may hold '='; one found earlier counts as data and is refused by
    // DecodeChar.
    const size_t dataChars = text.size() - padding;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t v = 0;
        for (size_t j = 0; j < 4; ++j) {
            size_t at = i + j;
            int d = 0;
            if (at < dataChars) {
                d = DecodeChar(text[at]);
                if (d < 0)
                    return CryptoResult<Bytes>::Failure("Base64 has a bad character at " + std::to_string(at));
            }
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        out.push_back(static_cast<uint8_t>(v >> 8));
        out.push_back(static_cast<uint8_t>(v));
    }
    // Padding was decoded as zero bits, so its bytes are cut here: "TQ==" yields 4D 00 00 and
    // keeps 1 byte.
    out.resize(out.size() - padding);
    return CryptoResult<Bytes>::Success(std::move(out));
}

} // namespace eng
