#pragma once
// The frame's drawables in draw order, for the backend (and the headless renderer) to walk.

#include "platform/engine/Math.hpp"

#include <vector>

namespace platform {

class Canvas;
class Component;
class Graphic;
class Image;
class Text;
class SpriteRenderer;
class LineRenderer;
class ParticleEffect;

/// What kind of drawable an item is.
enum class DrawKind { Image, Text, Sprite, Line, Particles };

/// One drawable. Its mesh (Image/SpriteRenderer/LineRenderer/ParticleEffect::buildMesh) or text
/// layout (Text::layout) is in its local space; toScreen maps that space to screen pixels (y up).
/// Multiply vertex and run colours by alpha; text runs are further multiplied by the text's tint.
struct DrawItem {
    DrawKind kind = DrawKind::Image;    ///< how to draw it
    const Component* source = nullptr;  ///< the component to draw
    Affine2D toScreen{};                ///< local (or world, for world-space lines) to pixels
    float alpha = 1;                    ///< canvas group alpha
    int sortingOrder = 0;               ///< the canvas's or renderer's order
    bool worldRenderer = false;         ///< a sprite, line or particle renderer rather than a canvas graphic
};

/// Collects the drawables of the active scenes. Order: by sorting order; at equal order, canvases
/// before world renderers, canvases in the order they were enabled, each canvas depth first in
/// hierarchy order (parents under children), and world renderers in hierarchy order. Graphics with
/// zero alpha, images without a sprite and a clear colour still appear (the backend may skip them).
class DrawList {
public:
    /// Rebuilds the list for the current frame.
    void collect();
    /// The items in draw order.
    const std::vector<DrawItem>& items() const { return items_; }

private:
    void collectCanvases();
    void collectWorldRenderers();

    std::vector<DrawItem> items_;
    std::vector<Canvas*> canvases_; // kept from frame to frame, like items_
};

} // namespace platform
