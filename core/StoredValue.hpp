#pragma once
// One named number kept in the enciphered preference store, so that counters a player could
// edit in a plain prefs file to his advantage are neither readable nor writable by hand.

#include "platform/engine/Log.hpp"
#include "platform/store/SecurePrefs.hpp"

#include <array>
#include <charconv>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace core {

namespace detail {

/// The value read when a sealed double text is absent or did not open (never a number text).
inline constexpr std::string_view kNoNumberText = "-";

/// The double sealed under the key as text (the store has no double of its own), or the fallback.
inline double storedDouble(std::string_view key, double fallback) {
    const std::string text = platform::SecurePrefs::getString(key, kNoNumberText);
    if (text == kNoNumberText) return fallback; // absent, or the store already logged why not
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && stop == text.data() + text.size()) return value;
    platform::Log::warning("stored value \"" + std::string(key) + "\" is not a number; using its default");
    return fallback;
}

/// Seals a double as the shortest text that reads back as exactly this number.
inline void storeDouble(std::string_view key, double value) {
    std::array<char, 32> text{};
    char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    platform::SecurePrefs::setString(key, std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

/// value + delta; whole numbers stop at their limits instead of wrapping.
template <class T>
T addedTo(T value, T delta) {
    if constexpr (std::is_integral_v<T>) {
        if (delta > 0 && value > std::numeric_limits<T>::max() - delta) return std::numeric_limits<T>::max();
        if (delta < 0 && value < std::numeric_limits<T>::min() - delta) return std::numeric_limits<T>::min();
    }
    return static_cast<T>(value + delta);
}

} // namespace detail

/// A number of type T (int, float or double) under a key of the enciphered store, with a default.
/// A value that is absent, damaged or sealed by another store reads as the default.
template <class T>
class StoredValue {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "a stored value is a number");

public:
    /// Binds the key and the default.
    StoredValue(std::string boundKey, T fallback) : key(std::move(boundKey)), defaultValue(fallback) {}

    /// Called after every ChangeValue; nothing sets it.
    std::function<void()> onValueChanged;
    /// The key in the enciphered store.
    std::string key;
    /// The value read when the key is absent.
    T defaultValue;

    /// The stored value, or defaultValue when absent (int read as int, float as float, else as double).
    T GetValue() const {
        if constexpr (std::is_same_v<T, int>)
            return platform::SecurePrefs::getInt(key, defaultValue);
        else if constexpr (std::is_same_v<T, float>)
            return platform::SecurePrefs::getFloat(key, defaultValue);
        else
            return static_cast<T>(detail::storedDouble(key, static_cast<double>(defaultValue)));
    }

    /// Stores the value as int, float or double by T; any other T stores nothing (logged).
    void SetValue(T value) const {
        if constexpr (std::is_same_v<T, int>)
            platform::SecurePrefs::setInt(key, value);
        else if constexpr (std::is_same_v<T, float>)
            platform::SecurePrefs::setFloat(key, value);
        else if constexpr (std::is_same_v<T, double>)
            detail::storeDouble(key, value);
        else
            platform::Log::error("stored value \"" + key + "\" has no stored form for its type; nothing is written");
    }

    /// Stores the value (default when absent) + delta, then calls onValueChanged when set.
    void ChangeValue(T delta) {
        SetValue(detail::addedTo(GetValue(), delta));
        if (onValueChanged) onValueChanged();
    }
};

} // namespace core
