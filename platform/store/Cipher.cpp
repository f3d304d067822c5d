/*
 * Hashes bytes, and seals short texts with AES-256-GCM so that they can be stored as plain
 * characters. seal() lays out nonce, ciphertext and tag in one buffer and encodes it as Base64;
 * open() undoes the two steps in reverse and checks the tag. Both need the same key and the same
 * additional data, which is authenticated but not stored in the result. The functions share no
 * state, and sealing or opening reports failure as an empty optional.
 */
#include "platform/store/Cipher.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace platform::detail {
namespace {

// This is OpenSSL's default nonce length for GCM, so no call sets it; another value here would
// need one.
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
// Stored values are short; this keeps every length within OpenSSL's int sizes.
constexpr std::size_t kMaxBytes = 16u << 20;

// Frees the context on every way out of seal() and open().
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock appends: 28 bytes need 40 + 1, and the resize drops the NUL.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), int(bytes.size()));
    text.resize(std::size_t(length));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    // Ruling out empty text and partial groups also makes the look at the last two characters
    // below valid.
    if (text.empty() || text.size() % 4 != 0 || text.size() > kMaxBytes) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(bytesOf(bytes), bytesOf(text), int(text.size()));
    if (length < 0) return std::nullopt;
    // The decoder counts the padding as zero bytes.
    const std::size_t padding = std::size_t(text.back() == '=') + std::size_t(text[text.size() - 2] == '=');
    // Keeps the unsigned subtraction from wrapping. For "QQ==" the decoder returns 3, the padding
    // is 2, and one byte, "A", remains.
    if (std::size_t(length) < padding) return std::nullopt;
    bytes.resize(std::size_t(length) - padding);
    return bytes;
}

} // namespace

Cipher::Digest Cipher::sha256(std::string_view bytes) {
    Digest digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

std::string Cipher::hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // High half first: 0xA7 becomes "a7".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::optional<std::string> Cipher::seal(const Digest& key, std::string_view plaintext, std::span<const std::uint8_t> aad) {
    if (plaintext.size() > kMaxBytes || aad.size() > kMaxBytes) return std::nullopt;
    // Five bytes of plaintext make a box of 12 + 5 + 16 = 33 bytes. The pointers below lead into
    // it, so it must not be resized while they are used.
    std::string box(kNonceBytes + plaintext.size() + kTagBytes, '\0');
    unsigned char* nonce = bytesOf(box);
    unsigned char* body = nonce + kNonceBytes;
    unsigned char* tag = body + plaintext.size();
    // A nonce must not repeat under one key, or GCM loses both secrecy and authenticity.
    if (RAND_bytes(nonce, int(kNonceBytes)) != 1) return std::nullopt;

    const Context context(EVP_CIPHER_CTX_new());
    int length = 0;
    // The order matters: the additional data goes in first, with a null output, then the text, and
    // the tag exists only after the final step. The first failing call ends the chain.
    const bool sealed = context &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &length, aad.data(), int(aad.size())) == 1 &&
        EVP_EncryptUpdate(context.get(), body, &length, bytesOf(plaintext), int(plaintext.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), body + length, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, int(kTagBytes), tag) == 1;
    if (!sealed) return std::nullopt;
    return base64Encode(box);
}

std::optional<std::string> Cipher::open(const Digest& key, std::string_view sealed, std::span<const std::uint8_t> aad) {
    std::optional<std::string> box = base64Decode(sealed);
    // Exactly 28 bytes is a sealed empty text; anything shorter would make the subtraction below
    // wrap.
    if (!box || box->size() < kNonceBytes + kTagBytes || aad.size() > kMaxBytes) return std::nullopt;
    const std::size_t bodySize = box->size() - kNonceBytes - kTagBytes;
    unsigned char* nonce = bytesOf(*box);
    unsigned char* body = nonce + kNonceBytes;
    unsigned char* tag = body + bodySize;

    std::string plaintext(bodySize, '\0');
    const Context context(EVP_CIPHER_CTX_new());
    int length = 0;
    // The expected tag must be set before the final step, which compares it.
    const bool opened = context &&
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, aad.data(), int(aad.size())) == 1 &&
        EVP_DecryptUpdate(context.get(), bytesOf(plaintext), &length, body, int(bodySize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, int(kTagBytes), tag) == 1 &&
        EVP_DecryptFinal_ex(context.get(), bytesOf(plaintext) + length, &length) == 1;
    // The plaintext buffer is filled before the tag is checked, so its content may leave only
    // after the final step succeeds.
    if (!opened) return std::nullopt;
    return plaintext;
}

} // namespace platform::detail
