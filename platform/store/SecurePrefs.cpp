#include "platform/store/SecurePrefs.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/store/Cipher.hpp"
#include "platform/store/Prefs.hpp"

#include <array>
#include <charconv>
#include <optional>

namespace platform {
namespace {

using detail::Cipher;

struct SecureState {
    Cipher::Digest key{};
    bool keyed = false;
    bool warnedUnkeyed = false; // reads without a key warn once, not on every frame
};

SecureState& state() { return staticState<SecureState>(); }

constexpr std::string_view kPrefix = "sec:";

/// A key's hashed name: the digest binds the sealed value to the key, its hex names the Prefs entry.
struct HashedName {
    Cipher::Digest digest;
    std::string storageKey;
};

HashedName hashName(std::string_view key) {
    const Cipher::Digest digest = Cipher::sha256(key);
    return {digest, std::string(kPrefix) + Cipher::hex(digest)};
}

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

bool readable() {
    auto& s = state();
    if (s.keyed) return true;
    if (!s.warnedUnkeyed) Log::warning("secure prefs: no cipher key is set; every read gives its fallback");
    s.warnedUnkeyed = true;
    return false;
}

bool writable(std::string_view key) {
    if (state().keyed) return true;
    Log::error("secure prefs: no cipher key is set; the change of " + quoted(key) + " is dropped");
    return false;
}

/// The plaintext stored under the name, or nothing when absent or when it does not open.
std::optional<std::string> openStored(const HashedName& name) {
    return Cipher::open(state().key, Prefs::getString(name.storageKey), name.digest);
}

/// The value text of the key when it holds a value of the tagged type ("i", "f", "s").
std::optional<std::string> readText(std::string_view key, char tag) {
    if (!readable()) return std::nullopt;
    const HashedName name = hashName(key);
    if (!Prefs::hasKey(name.storageKey)) return std::nullopt;
    std::optional<std::string> plain = openStored(name);
    if (!plain) {
        Log::warning("secure prefs: the value of " + quoted(key) +
                     " does not open (tampered, moved from another key or sealed with another secret); using the fallback");
        return std::nullopt;
    }
    if (plain->size() < 2 || (*plain)[0] != tag || (*plain)[1] != ':') {
        Log::warning("secure prefs: " + quoted(key) + " holds a value of another type; using the fallback");
        return std::nullopt;
    }
    return plain->substr(2);
}

void writeText(std::string_view key, char tag, std::string_view text) {
    if (!writable(key)) return;
    const HashedName name = hashName(key);
    std::string plain{tag, ':'};
    plain += text;
    // Every seal takes a fresh nonce, so rewriting an equal value would dirty the store for nothing.
    if (openStored(name) == plain) return;
    const std::optional<std::string> sealed = Cipher::seal(state().key, plain, name.digest);
    if (!sealed) {
        Log::error("secure prefs: sealing the value of " + quoted(key) + " failed; it is not written");
        return;
    }
    Prefs::setString(name.storageKey, *sealed);
}

template <class T>
std::optional<T> parseNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    T value{};
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// The shortest text that reads back as exactly this number.
template <class T>
std::string numberText(T value) {
    std::array<char, 32> text{};
    char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

} // namespace

void SecurePrefs::setCipherKey(std::string_view secret) {
    auto& s = state();
    s = SecureState{};
    if (secret.empty()) {
        Log::error("secure prefs: the cipher key is empty; secure values can be neither read nor written");
        return;
    }
    s.key = Cipher::sha256(secret);
    s.keyed = true;
}

bool SecurePrefs::hasCipherKey() { return state().keyed; }

int SecurePrefs::getInt(std::string_view key, int fallback) {
    return parseNumber<int>(readText(key, 'i')).value_or(fallback);
}

float SecurePrefs::getFloat(std::string_view key, float fallback) {
    return parseNumber<float>(readText(key, 'f')).value_or(fallback);
}

std::string SecurePrefs::getString(std::string_view key, std::string_view fallback) {
    return readText(key, 's').value_or(std::string(fallback));
}

void SecurePrefs::setInt(std::string_view key, int value) { writeText(key, 'i', numberText(value)); }
void SecurePrefs::setFloat(std::string_view key, float value) { writeText(key, 'f', numberText(value)); }
void SecurePrefs::setString(std::string_view key, std::string_view value) { writeText(key, 's', value); }

bool SecurePrefs::hasKey(std::string_view key) {
    return state().keyed && Prefs::hasKey(hashName(key).storageKey);
}

void SecurePrefs::deleteKey(std::string_view key) {
    if (writable(key)) Prefs::deleteKey(hashName(key).storageKey);
}

std::string SecurePrefs::storageKey(std::string_view key) { return hashName(key).storageKey; }

} // namespace platform
