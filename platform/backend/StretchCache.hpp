#pragma once
// Texture rectangles scaled once to the size they are drawn at, for the software renderer. Its
// scaled copy makes two temporary surfaces and filters every pixel on every draw; a copy at
// the drawn size is a plain blend, and a clipped part of it is the same pixels as the whole.

#include "platform/backend/SdlHandle.hpp"

#include <compare>
#include <map>

namespace platform {

struct DrawCommand;

/// Scaled copies of texture rectangles by texture, rectangle and size. A copy is made the second
/// frame in a row a rectangle is drawn at one size, so a size that changes every frame (a tween)
/// makes none. Main thread only.
class StretchCache {
public:
    /// Copies unused for this many frames are dropped.
    static constexpr long kKeepFrames = 300;

    /// Draws with the renderer it scales for; does not own it.
    explicit StretchCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Points a plain textured quad that the renderer would scale at its copy of the drawn size,
    /// made now when the same quad was drawn in the previous frame; others stay as they are.
    void substitute(DrawCommand& command, long frame);
    /// Lets go of the source pixels the frame's new copies were made from.
    void finishFrame() { source_.reset(); }
    /// Drops the copies unused since kKeepFrames before the frame.
    void dropUnused(long frame);
    /// The copies made (for tests).
    std::size_t copies() const;

private:
    struct Key {
        int texture, x, y, w, h, width, height;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Copy {
        SdlHandle<SDL_Texture> texture; // null until drawn two frames in a row
        long since = 0;                 // the first frame of its current run of frames in use
        long lastUsed = 0;
    };

    SDL_Texture* make(const DrawCommand& command, int width, int height);
    SDL_Surface* sourcePixels(const DrawCommand& command);

    SDL_Renderer* renderer_;
    std::map<Key, Copy> copies_;
    // The pixels of the texture copies were last made from, until the frame is finished: the
    // pixels live in the renderer, so a picture is decoded again for them, and a sheet whose
    // frames are scaled together is decoded once, not once a frame of it.
    int sourceId_ = -1;
    SdlHandle<SDL_Surface> source_;
};

} // namespace platform
