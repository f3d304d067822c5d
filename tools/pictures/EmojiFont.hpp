#pragma once
// The colour emoji font as the picture renderer uses it: its one bitmap strike, and an emoji's
// code points shaped into exactly one glyph.

#include "platform/formats/ImageDecoder.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tools::pictures {

/// Pixels as the image decoder gives them, but with premultiplied alpha while they are drawn.
using Pixels = platform::Image;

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
