#pragma once
// The enciphered preference store for settings a player should not edit by hand.

#include <string>
#include <string_view>

namespace platform {

/// Typed values kept in Prefs under hashed key names ("sec:" + hex SHA-256) and sealed with
/// AES-256-GCM, the hashed name bound in as authenticated data. Until a cipher key is set, every
/// read gives the fallback and every write logs an error and does nothing. A value that does not
/// open (tampered, another secret, another key's value, another type) logs a warning and reads
/// as the fallback.
class SecurePrefs {
public:
    /// Sets the secret (from the build settings); the AES key is its SHA-256. Empty: no key.
    static void setCipherKey(std::string_view secret);
    /// Whether a cipher key is set.
    static bool hasCipherKey();

    /// The int stored under the key, or the fallback.
    static int getInt(std::string_view key, int fallback = 0);
    /// The float stored under the key (bit-exact), or the fallback.
    static float getFloat(std::string_view key, float fallback = 0);
    /// The string stored under the key, or the fallback.
    static std::string getString(std::string_view key, std::string_view fallback = "");
    /// Seals and stores an int.
    static void setInt(std::string_view key, int value);
    /// Seals and stores a float.
    static void setFloat(std::string_view key, float value);
    /// Seals and stores a string.
    static void setString(std::string_view key, std::string_view value);
    /// Whether a sealed value is stored under the key (false without a cipher key).
    static bool hasKey(std::string_view key);
    /// Removes the key's sealed value (an error and nothing done without a cipher key).
    static void deleteKey(std::string_view key);

    /// The Prefs key that holds the key's sealed value.
    static std::string storageKey(std::string_view key);
};

} // namespace platform
