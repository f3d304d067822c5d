#pragma once
// The base of everything drawn on a canvas.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/UiVertex.hpp"

namespace platform {

class Canvas;

/// Multiplies two colours channel by channel.
constexpr Color multiply(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }

/// A drawable on a canvas: a colour, a tint set by selectables, and whether pointer raycasts hit it.
/// Its rectangle is its object's RectTransform rect.
class Graphic : public Component {
public:
    /// The graphic's own colour.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// The alpha of the colour.
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    /// The transition tint a selectable applies on top of the colour (white by default).
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    /// Colour times tint: the colour the vertices carry.
    Color vertexColor() const { return multiply(color_, tint_); }
    /// Whether pointer raycasts hit this graphic.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    /// The root canvas the graphic belongs to, or null.
    Canvas* canvas() const;
    /// Whether a point of its object's local space lies on the graphic (the rect by default).
    virtual bool hitsLocalPoint(Vec2 local) const;
    /// Appends the graphic's triangles in local space (nothing by default).
    virtual void buildMesh(UiMesh& out) const { (void)out; }

    /// Declares the fields files set.
    static void bind(TypeBuilder<Graphic>& b);

protected:
    /// Asks the layout above to rebuild (content that changes preferred sizes calls this).
    void markLayoutDirty();

private:
    Color color_{};
    Color tint_{};
    bool raycastTarget_ = true;
};

} // namespace platform
