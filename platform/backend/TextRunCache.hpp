#pragma once
// The pictures of laid-out text runs, drawn once per text, pixel size and weight and kept while
// they are shown, so that a frame of unchanged text neither splits, draws nor allocates.

#include "platform/backend/SdlTexture.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One script run of a text drawn in pixels.
struct RunPiece {
    std::shared_ptr<SdlTexture> texture; ///< white glyphs (colour for emoji), never null
    int top = 0;                         ///< from the line's top at the drawn pixel size
    bool emoji = false;                  ///< keeps its own colours
};

/// A text run as drawn: its visible pieces left to right and the line's ascent.
struct RunPicture {
    std::vector<RunPiece> pieces; ///< the script runs that show something
    int ascent = 0;               ///< from the line's top to the baseline
    long lastUsed = 0;            ///< the last frame that showed it
};

/// Run pictures by text, pixel size and weight. Main thread only.
class TextRunCache {
public:
    /// Pictures unused for this many frames are dropped.
    static constexpr long kKeepFrames = 300;

    /// The picture of UTF-8 text at a pixel size, drawn on first use; marks it used in the frame.
    const RunPicture& picture(std::string_view text, int pixelSize, bool bold, long frame);
    /// Drops the pictures unused since kKeepFrames before the frame.
    void dropUnused(long frame);
    /// Number of pictures kept (for tests).
    std::size_t size() const { return pictures_.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
    };
    struct KeyView {
        std::string_view text;
        int pixelSize = 0;
        bool bold = false;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.pixelSize != b.pixelSize) return a.pixelSize < b.pixelSize;
            if (a.bold != b.bold) return a.bold < b.bold;
            return std::string_view(a.text) < std::string_view(b.text);
        }
    };

    std::map<Key, RunPicture, Less> pictures_;
};

} // namespace platform
