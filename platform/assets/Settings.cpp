/*
 * Keeps one JSON object of settings and answers dotted keys such as "a.b" from it. Loading
 * replaces the whole object with the built-in resource, so override files and single values have
 * to be applied after it or they are lost. Overrides merge into the object, while the typed
 * getters share one checked read that walks the tree and falls back when a value is absent or of
 * another type.
 */
#include "platform/assets/Settings.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/files/RegularFile.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace platform {
namespace {

struct SettingsState {
    Json values = Json::object();
};

Json& values() { return staticState<SettingsState>().values; }

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

/// The segments of a dotted key, or nullopt when the key or one of its segments is empty.
std::optional<std::vector<std::string>> splitKey(std::string_view key) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    // The bound includes the end so that a trailing dot is seen: "a." yields "a", then start 2
    // equals the size and the empty last segment rejects the key. An empty key fails the same way
    // on the first pass.
    while (start <= key.size()) {
        std::size_t dot = key.find('.', start);
        if (dot == std::string_view::npos) dot = key.size();
        if (dot == start) return std::nullopt;
        segments.emplace_back(key.substr(start, dot - start));
        start = dot + 1;
    }
    return segments;
}

/// Copies every key of the source over the target; objects on both sides merge key by key.
void mergeInto(Json& target, const Json& source) {
    for (const auto& [key, value] : source.items()) {
        // A key the target lacks is created here as null, so it takes the plain assignment below.
        Json& slot = target[key];
        // {"a":{"x":1,"y":2}} merged with {"a":{"y":3}} gives x 1 and y 3. Arrays are not objects,
        // so they are replaced whole.
        if (slot.is_object() && value.is_object()) mergeInto(slot, value);
        else slot = value;
    }
}

/// The JSON object in a text, or nullopt with an error line naming where it came from.
std::optional<Json> parseObject(const std::string& text, const std::string& source) {
    try {
        Json parsed = Json::parse(text);
        if (parsed.is_object()) return parsed;
        Log::error("settings " + source + " is not a JSON object");
    } catch (const Json::parse_error& error) {
        Log::error("settings " + source + " is damaged: " + error.what());
    }
    return std::nullopt;
}

bool fitsInt(const Json& value) {
    // Tested first because the library also counts unsigned values as integers, and one above the
    // int64 range would change when read as signed. 3000000000 fails here, and 3.0 fails below
    // since it is stored as a float.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

/// The value at a key as T when it passes the check; else the fallback (a warning unless absent).
template <class T, class Check>
T readAs(std::string_view key, T fallback, std::string_view expected, Check check) {
    const Json& value = Settings::get(key);
    // A stored null counts as absent too, so an override can set a key to null to bring back the
    // caller's fallback.
    if (value.is_null()) return fallback;
    if (!check(value)) {
        // The type only: a value may be a secret.
        Log::warning("setting " + quoted(key) + " has type " + value.type_name() + ", expected " +
                     std::string(expected) + "; using the fallback");
        return fallback;
    }
    return value.get<T>();
}

} // namespace

void Settings::load() {
    const std::string text = Resources::loadText("Config/settings");
    if (text.empty()) {
        Log::error("settings: the Config/settings resource is missing or empty");
        values() = Json::object();
        return;
    }
    values() = parseObject(text, "resource Config/settings").value_or(Json::object());
}

bool Settings::loadOverrides(const std::filesystem::path& file) {
    FileProblem problem;
    const std::optional<std::string> text = RegularFile::read<std::string>(file, Resources::kMaxFileSize, problem);
    if (!text) {
        Log::error("settings override file " + file.string() + " " + problem.text);
        return false;
    }
    const std::optional<Json> overrides = parseObject(*text, "override file " + file.string());
    // Nothing has been merged yet, so an unreadable or damaged file leaves the current settings as
    // they were.
    if (!overrides) return false;
    mergeInto(values(), *overrides);
    return true;
}

void Settings::set(std::string_view key, Json value) {
    const auto segments = splitKey(key);
    if (!segments) {
        Log::warning("setting " + quoted(key) + " ignored: not a dotted key");
        return;
    }
    Json* node = &values();
    // Stops before the last segment: for "a.b.c" it steps into a and b, creating them if needed,
    // and c is assigned after the loop.
    for (std::size_t i = 0; i + 1 < segments->size(); ++i) {
        Json& child = (*node)[(*segments)[i]];
        if (!child.is_object()) {
            // Null is what the lookup above creates for a new key, so only a real value being
            // replaced is worth a warning.
            if (!child.is_null())
                Log::warning("setting " + quoted(key) + " replaces the " + child.type_name() + " value on its way");
            child = Json::object();
        }
        node = &child;
    }
    (*node)[segments->back()] = std::move(value);
}

// Returns a reference into the live tree, or to a shared null for a malformed or unknown key. Copy
// the value if it must outlast a later load, merge or set.
const Json& Settings::get(std::string_view key) {
    static const Json absent;
    const auto segments = splitKey(key);
    if (!segments) return absent;
    const Json* node = &values();
    for (const std::string& segment : *segments) {
        if (!node->is_object()) return absent;
        // Uses find because indexing, as set does, would add missing keys to the tree.
        const auto found = node->find(segment);
        if (found == node->end()) return absent;
        node = &*found;
    }
    return *node;
}

std::string Settings::getString(std::string_view key, std::string fallback) {
    return readAs<std::string>(key, std::move(fallback), "a string", [](const Json& v) { return v.is_string(); });
}

int Settings::getInt(std::string_view key, int fallback) {
    return readAs<int>(key, fallback, "an integer", fitsInt);
}

float Settings::getFloat(std::string_view key, float fallback) {
    // Integers pass as well, so a setting written as 3 reads as 3.0.
    return readAs<float>(key, fallback, "a number", [](const Json& v) { return v.is_number(); });
}

bool Settings::getBool(std::string_view key, bool fallback) {
    return readAs<bool>(key, fallback, "a boolean", [](const Json& v) { return v.is_boolean(); });
}

const Json& Settings::all() { return values(); }

} // namespace platform
