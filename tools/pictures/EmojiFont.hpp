#pragma once
// The colour emoji font as the picture renderer uses it: its one bitmap strike, and an emoji's
// code points shaped into exactly one glyph.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tools::pictures {

/// Premultiplied RGBA pixels, rows top to bottom.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A colour bitmap font (CBDT) opened with FreeType and shaped with HarfBuzz. Not thread-safe:
/// give each thread its own.
class EmojiFont {
public:
    /// Opens the font at its first strike; `ok()` says whether that worked.
    explicit EmojiFont(const std::filesystem::path& file);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    /// Whether the font opened and has a colour strike.
    bool ok() const;
    /// The emoji's picture at the strike's size, or nullopt when its code points do not shape to
    /// exactly one colour glyph.
    std::optional<Pixels> render(const std::string& utf8) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tools::pictures
