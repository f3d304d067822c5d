/*
 * Reads a sheet's JSON into named frames and cuts sprites from its texture. parse checks each
 * entry through readFrame, which leans on numbers and nonNegative, and keeps the valid ones in
 * file order. splitPath takes a resource path apart into the sheet and frame names; the frame name
 * can be looked up with find, and the result goes to makeSprite together with the texture.
 */
#include "platform/ui/SpriteSheet.hpp"

#include "platform/engine/Log.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <set>

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kSheetFolder = "Sprites/";

/// N finite numbers in a JSON array, or nullopt.
template <std::size_t N>
std::optional<std::array<float, N>> numbers(const Json& j) {
    if (!j.is_array() || j.size() != N) return std::nullopt;
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!j[i].is_number()) return std::nullopt;
        const double value = j[i].get<double>();
        // Checked as a double before narrowing, so each accepted value converts to a finite float.
        if (!std::isfinite(value) || std::fabs(value) > 1e7) return std::nullopt;
        out[i] = float(value);
    }
    return out;
}

bool nonNegative(const auto& values) {
    for (float v : values)
        if (v < 0) return false;
    return true;
}

/// The frame described by one entry, or an explanation of what is wrong with it.
std::optional<SpriteFrame> readFrame(const Json& entry, std::string& why) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        why = "has no name";
        return std::nullopt;
    }
    SpriteFrame frame;
    frame.name = entry["name"].get<std::string>();
    const auto rect = entry.contains("rect") ? numbers<4>(entry["rect"]) : std::nullopt;
    // x and y may be zero but width and height may not. The rect is tested for presence before it
    // is dereferenced.
    if (frame.name.empty() || !rect || !nonNegative(*rect) || (*rect)[2] <= 0 || (*rect)[3] <= 0) {
        why = "needs a name and a rect [x, y, w, h] of positive size";
        return std::nullopt;
    }
    frame.rect = {(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
    if (entry.contains("borders")) {
        const auto b = numbers<4>(entry["borders"]);
        // Borders come as left, bottom, right, top, so entries 0 and 2 share the width and 1 and 3
        // the height. On a frame 10 wide, left 6 and right 5 add up to 11 and are rejected, while
        // 5 and 5 just fit.
        if (!b || !nonNegative(*b) || (*b)[0] + (*b)[2] > frame.rect.width || (*b)[1] + (*b)[3] > frame.rect.height) {
            why = "has borders that do not fit its rect";
            return std::nullopt;
        }
        frame.borders = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
    }
    if (entry.contains("pivot")) {
        // The pivot has no 0 to 1 limit, so it may lie outside the frame.
        const auto p = numbers<2>(entry["pivot"]);
        if (!p) {
            why = "has a pivot that is not two numbers";
            return std::nullopt;
        }
        frame.pivot = {(*p)[0], (*p)[1]};
    }
    return frame;
}

} // namespace

std::optional<SpriteSheet> SpriteSheet::parse(std::string_view json, std::string_view sheetName) {
    const std::string sheet(sheetName);
    // With exceptions turned off, malformed text gives a discarded value, which is tested next.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("frames") || !root["frames"].is_array()) {
        Log::warning("sprite sheet \"" + sheet + "\" is not a JSON object with a \"frames\" list; it has no frames");
        return std::nullopt;
    }
    SpriteSheet out;
    std::set<std::string, std::less<>> seen;
    std::size_t index = 0;
    for (const Json& entry : root["frames"]) {
        std::string why;
        std::optional<SpriteFrame> frame = readFrame(entry, why);
        // Only frames that passed readFrame claim their name, so a damaged entry does not block a
        // later good one. Among good entries with the same name the first wins.
        if (frame && !seen.insert(frame->name).second) why = "repeats the name \"" + frame->name + "\"";
        // The decision rests on the reason, not on the frame, because a repeated name still leaves
        // a frame in place.
        if (!why.empty()) {
            Log::warning("sprite sheet \"" + sheet + "\": frame " + std::to_string(index) + " " + why + "; left out");
        } else {
            out.frames_.push_back(std::move(*frame));
        }
        // Counts rejected entries too, so the logged number is the zero-based position in the
        // file.
        ++index;
    }
    return out;
}

std::optional<std::pair<std::string, std::string>> SpriteSheet::splitPath(std::string_view path) {
    if (!path.starts_with(kSheetFolder)) return std::nullopt;
    const std::string_view rest = path.substr(kSheetFolder.size());
    const std::size_t slash = rest.find('/');
    // Both names must be non-empty. "Sprites/Menu/ok" gives "Menu" and "ok", while "Sprites/Coin"
    // and "Sprites/Menu/" give nullopt.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == rest.size()) return std::nullopt;
    const std::string_view frame = rest.substr(slash + 1);
    if (frame.find('/') != std::string_view::npos) return std::nullopt;
    return std::pair{std::string(rest.substr(0, slash)), std::string(frame)};
}

const SpriteFrame* SpriteSheet::find(std::string_view frameName) const {
    // The returned pointer refers into the sheet's own vector, so it must not outlive the sheet.
    for (const SpriteFrame& frame : frames_)
        if (frame.name == frameName) return &frame;
    return nullptr;
}

SpriteRef SpriteSheet::makeSprite(const SpriteFrame& frame, std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    const float width = float(texture->width()), height = float(texture->height());
    const Rect& r = frame.rect;
    // Only the far edges are tested, as parse has already refused negative origins. In a texture
    // 100 high, a frame at y 10 with height 20 passes and ends up at 100 - 10 - 20 = 70 from the
    // bottom.
    if (r.x + r.width > width || r.y + r.height > height) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // Sheets list rows from the top, as image editors do; sprites count from the bottom.
    sprite->rect = {r.x, height - r.y - r.height, r.width, r.height};
    sprite->borders = frame.borders;
    sprite->pivot = frame.pivot;
    sprite->name = frame.name;
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace platform
