#pragma once
// The hashing and sealing behind the enciphered preference store (OpenSSL).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::detail {

/// SHA-256 digests, AES-256-GCM sealing and the text forms they are stored in.
class Cipher {
public:
    /// A SHA-256 digest, also used as an AES-256 key.
    using Digest = std::array<std::uint8_t, 32>;

    /// The SHA-256 digest of the bytes.
    static Digest sha256(std::string_view bytes);
    /// Lower-case hexadecimal of the bytes.
    static std::string hex(std::span<const std::uint8_t> bytes);
    /// Base64 of nonce|ciphertext|tag, with a fresh random nonce; nothing if the cipher failed.
    static std::optional<std::string> seal(const Digest& key, std::string_view plaintext, std::span<const std::uint8_t> aad);
    /// The plaintext of a sealed text, or nothing when it is malformed, tampered or of another key or aad.
    static std::optional<std::string> open(const Digest& key, std::string_view sealed, std::span<const std::uint8_t> aad);
};

} // namespace platform::detail
