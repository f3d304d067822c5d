/*
 * Turns JSON values into field values, reporting a wrong shape by returning false or the fallback.
 * References to objects take two steps: resolveLater stores a path with an assignment, and
 * resolveAll performs the assignments, which needs the whole tree to exist by then.
 */
#include "platform/engine/FieldCodec.hpp"

#include "platform/engine/Log.hpp"

#include <charconv>

namespace platform {

void LoadContext::resolveLater(std::string path, std::function<void(GameObject*)> assign) {
    pending_.push_back({std::move(path), std::move(assign)});
}

void LoadContext::resolveAll() {
    // The list is moved out first, so an assignment that calls resolveLater cannot disturb the
    // loop; its entry waits for another resolveAll.
    auto pending = std::move(pending_);
    for (auto& p : pending) {
        GameObject* target = resolver_ ? resolver_(p.path) : nullptr;
        if (!target) warn("no object at \"" + p.path + "\"");
        // Runs for a missing object too, so the field receives null instead of keeping its earlier
        // value.
        p.assign(target);
    }
}

void LoadContext::warn(std::string_view message) const {
    Log::warning(source_ + ": " + std::string(message));
}

// A shorter array is accepted and leaves the remaining floats as they were. Elements are written
// as they are read, so [1, "x"] sets out[0] and then returns false.
bool readFloats(const Json& j, float* out, std::size_t n) {
    if (!j.is_array() || j.size() > n) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

std::string memberString(const Json& object, const char* key, std::string fallback) {
    if (!object.is_object()) return fallback;
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool memberBool(const Json& object, const char* key, bool fallback) {
    if (!object.is_object()) return fallback;
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

namespace {

bool hexByte(std::string_view text, float& out) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Both digits must be consumed: "fg" parses as 15 but stops at the g, so it is refused.
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    out = float(value) / 255.0f;
    return true;
}

} // namespace

bool FieldCodec<Color>::read(const Json& j, Color& out, LoadContext&) {
    // With three numbers the alpha already in out is kept.
    if (j.is_array()) return j.size() >= 3 && readFloats(j, &out.r, 4);
    if (!j.is_string()) return false;
    const std::string text = j.get<std::string>();
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Parsed into a local so that bad text leaves out untouched. "#ff8000" gives r 1, g 128/255
    // (about 0.502) and b 0, with alpha at Color's default.
    Color c;
    const std::string_view hex(text);
    if (!hexByte(hex.substr(1, 2), c.r) || !hexByte(hex.substr(3, 2), c.g) || !hexByte(hex.substr(5, 2), c.b)) return false;
    if (text.size() == 9 && !hexByte(hex.substr(7, 2), c.a)) return false;
    out = c;
    return true;
}

} // namespace platform
