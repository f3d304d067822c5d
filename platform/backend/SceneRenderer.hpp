#pragma once
// Draws the frame's drawables (the UI kit's draw list) with one SDL renderer.

#include "platform/backend/ScriptRuns.hpp"
#include "platform/backend/SdlHandle.hpp"
#include "platform/ui/DrawList.hpp"
#include "platform/ui/Texture.hpp"
#include "platform/ui/UiVertex.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SdlTexture;
class Text;
struct PlacedRun;

/// Walks the draw list and draws every image, text run, sprite, line strip and particle quad in
/// screen pixels (the renderer's output is the Screen's size). Text runs are drawn one script run
/// at a time from cached images. Does not own the renderer; forgets its uploads when destroyed.
class SceneRenderer {
public:
    /// Text images unused for this many frames are dropped.
    static constexpr long kTextKeepFrames = 300;

    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Clears with the main camera's background colour (black without a camera) and draws the
    /// drawables of the active scenes. Does not present.
    void draw();
    /// The renderer drawn to.
    SDL_Renderer* renderer() const { return renderer_; }
    /// Number of cached text images (for tests of the cache).
    std::size_t cachedTextImages() const { return textImages_.size(); }

private:
    struct TextImage {
        std::shared_ptr<SdlTexture> texture; // null for a run that shows nothing
        int top = 0;                         // from the line's top at the drawn pixel size
        long lastUsed = 0;
    };

    void drawItem(const DrawItem& item);
    void drawMesh(const UiMesh& mesh, const Affine2D& toScreen, float alpha, Texture* texture);
    void drawText(const Text& text, const DrawItem& item);
    void drawPlacedRun(const PlacedRun& run, const Text& text, const DrawItem& item, float pixelScale);
    const TextImage& textImage(const ScriptRun& run, int pixelSize, bool bold);
    void dropStaleTextImages();

    SDL_Renderer* renderer_;
    DrawList list_;
    UiMesh mesh_;
    std::vector<SDL_Vertex> vertices_;
    std::map<std::string, TextImage> textImages_;
    long frame_ = 0;
};

} // namespace platform
