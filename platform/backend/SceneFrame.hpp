#pragma once
// One frame as the scene renderer draws it: every drawable's renderer vertices and textures, each
// with a fingerprint and the target pixels it may touch, so that two frames can be compared
// drawable by drawable and only what changed is drawn again.

#include "platform/backend/SdlHandle.hpp"
#include "platform/engine/Math.hpp"
#include "platform/ui/UiVertex.hpp"

#include <cstdint>
#include <vector>

namespace platform {

class Component;
class SdlTexture;

/// An axis-aligned rectangle of one colour over a rectangle of its texture: what most quads are.
struct PlainQuad {
    SDL_FRect target{};  ///< in target pixels, y down
    SDL_Rect source{};   ///< texture pixels (unused without a texture)
    SDL_Color color{};   ///< colour and alpha modulation
};

/// One draw call: a triangle list, or a plain quad the renderer copies or fills.
struct DrawCommand {
    SdlTexture* image = nullptr;    ///< the texture's pixels, or null for vertex colours only
    SDL_Texture* texture = nullptr; ///< what is drawn with (the image's upload, or a copy of it)
    int firstVertex = 0;            ///< into SceneFrame::vertices()
    int vertexCount = 0;            ///< a multiple of three
    bool plain = false;             ///< the vertices make `quad`
    PlainQuad quad{};               ///< the quad, when plain
};

/// One drawable of the frame.
struct FrameItem {
    const Component* source = nullptr; ///< the component drawn
    int firstCommand = 0;              ///< into SceneFrame::commands()
    int commandCount = 0;              ///< its draw calls, in order
    std::uint64_t fingerprint = 0;     ///< of its textures and vertices: equal ones draw the same pixels
    SDL_Rect bounds{};                 ///< the target pixels its draw calls may touch
    bool scaled = false;               ///< some call is a copy the renderer scales: clipped, the
                                       ///< software renderer filters it otherwise than whole
};

/// The frame's draw calls, drawable by drawable. Built again each frame into the same buffers.
class SceneFrame {
public:
    /// Starts a frame of a target size and clear colour (its alpha is ignored: the target is
    /// cleared opaque), keeping the buffers' room.
    void begin(int width, int height, Color clear);
    /// Starts the next drawable.
    void beginItem(const Component* source);
    /// Adds a mesh in local space to the drawable: mapped to the target (y down), colours times
    /// alpha. A mesh that is wholly transparent adds nothing (null); else its draw call.
    DrawCommand* addMesh(const UiVertex* vertices, std::size_t count, const Affine2D& toScreen, float alpha,
                 SdlTexture* image, SDL_Texture* texture);
    /// Ends the drawable; one that draws nothing on the target is left out.
    void endItem();

    /// The drawables in draw order.
    const std::vector<FrameItem>& items() const { return items_; }
    /// Every draw call, drawable after drawable.
    std::vector<DrawCommand>& commands() { return commands_; }
    /// The draw calls, read only.
    const std::vector<DrawCommand>& commands() const { return commands_; }
    /// The renderer vertices of every call.
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    /// The whole target.
    SDL_Rect area() const { return {0, 0, width_, height_}; }
    /// The colour the target is cleared with.
    SDL_Color clearColor() const { return clear_; }
    /// Whether another frame has the same target size and clear colour.
    bool sameCanvas(const SceneFrame& other) const;

private:
    int width_ = 0;
    int height_ = 0;
    SDL_Color clear_{};
    std::vector<FrameItem> items_;
    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace platform
