#pragma once
// The settings of the build: the shipped Config/settings resource, a local override file and flags.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::json;

/// The build's settings, one JSON object read by dotted keys ("server.host"). Readers give their
/// fallback when a key is absent, and also (with a warning) when its value has the wrong type.
/// Main thread only.
class Settings {
public:
    /// Replaces every setting with the shipped "Config/settings" resource (empty, logged, when unusable).
    static void load();
    /// Merges an override file over the current settings, nested objects key by key; false
    /// (logged, nothing changed) when the file is missing, unreadable, not a regular file or not a
    /// JSON object.
    static bool loadOverrides(const std::filesystem::path& file);
    /// Sets one value by dotted key, making the objects on the way (command-line flags).
    static void set(std::string_view key, Json value);

    /// The value at a dotted key, or a null value when absent.
    static const Json& get(std::string_view key);
    /// The string at a dotted key, or the fallback.
    static std::string getString(std::string_view key, std::string fallback = {});
    /// The integer at a dotted key, or the fallback.
    static int getInt(std::string_view key, int fallback = 0);
    /// The number at a dotted key, or the fallback.
    static float getFloat(std::string_view key, float fallback = 0);
    /// The boolean at a dotted key, or the fallback.
    static bool getBool(std::string_view key, bool fallback = false);
    /// Every setting as one object.
    static const Json& all();
};

} // namespace platform
