#pragma once
// Draws the frame's drawables (the UI kit's draw list) with one SDL renderer, again only where
// something changed since the frame before.

#include "platform/backend/DamageRegion.hpp"
#include "platform/backend/SceneFrame.hpp"
#include "platform/backend/SdlHandle.hpp"
#include "platform/backend/StretchCache.hpp"
#include "platform/backend/TextRunCache.hpp"
#include "platform/ui/DrawList.hpp"
#include "platform/ui/Texture.hpp"
#include "platform/ui/UiVertex.hpp"

#include <memory>
#include <optional>

namespace platform {

class Text;
struct PlacedRun;

/// Walks the draw list and draws every image, text run, sprite, line strip and particle quad in
/// screen pixels (the renderer's output is the Screen's size). Each frame is compared with the
/// one drawn before, drawable by drawable: an unchanged frame draws nothing, a changed one
/// draws the rectangles where something appeared, went or changed, over what is already there.
/// Text runs are drawn from pictures kept while they are shown. Does not own the renderer;
/// forgets its uploads when destroyed.
class SceneRenderer {
public:
    /// Whether the renderer's output keeps its pixels from one frame to the next.
    enum class Output {
        Kept, ///< a surface: drawn on in place
        Lost, ///< a window, whose back buffer is undefined after each present: the frame is kept
              ///< in a texture of its own and copied onto the output by show()
    };

    /// Draws with a renderer it does not own, onto an output that keeps or loses its pixels.
    explicit SceneRenderer(SDL_Renderer* renderer, Output output = Output::Kept);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Brings the picture up to date with the drawables of the active scenes: all of it the
    /// first time, after redrawAll() and when the size or the main camera's background colour
    /// (black without a camera) changed, else only where something changed. False when nothing
    /// changed, and then nothing was drawn. Does not present.
    bool draw();
    /// Makes the next draw() draw the whole picture.
    void redrawAll() { redrawAll_ = true; }
    /// With a lost output, copies the picture onto it (the renderer's default target).
    void show();
    /// The renderer drawn to.
    SDL_Renderer* renderer() const { return renderer_; }
    /// The rectangles the last draw() drew again (the whole target when it drew everything).
    const DamageRegion& lastDamage() const { return damage_; }
    /// Text run pictures kept (for tests of the cache).
    std::size_t cachedTextRuns() const { return texts_.size(); }
    /// Scaled copies the software renderer keeps (for tests of the cache).
    std::size_t scaledCopies() const { return stretch_ ? stretch_->copies() : 0; }

private:
    void build();
    void addItem(const DrawItem& item);
    void addMesh(const UiVertex* mesh, std::size_t count, const Affine2D& toScreen, float alpha, Texture* texture);
    void addText(const Text& text, const DrawItem& item);
    void addPlacedRun(const PlacedRun& run, const Text& text, const DrawItem& item, float pixelScale);
    bool bindTarget();
    void paint();
    void paintItem(const FrameItem& item);

    SDL_Renderer* renderer_;
    Output output_;
    bool software_ = false;
    DrawList list_;
    UiMesh mesh_;
    SceneFrame previous_;
    SceneFrame current_;
    DamageRegion damage_;
    TextRunCache texts_;
    std::optional<StretchCache> stretch_;  // the software renderer's alone
    SdlHandle<SDL_Texture> canvas_;        // the kept picture of a lost output
    bool canvasRefused_ = false;
    bool redrawAll_ = true;
    long frame_ = 0;
};

} // namespace platform
