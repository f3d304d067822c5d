#pragma once
// A dragged view over content larger than its viewport.

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace platform {

/// What happens when the content is dragged past the viewport's edges.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// Moves its content by dragging, inside a viewport (its own object when none is set). After a
/// release the content keeps its velocity and slows by decelerationRate per second (inertia); an
/// elastic view springs back past its edges, a clamped one never leaves them. All motion runs in
/// unscaled time in lateUpdate.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    /// The object moved by the view.
    GameObject* content() const { return content_.get(); }
    void setContent(GameObject* content) { content_ = content; }
    /// The visible area (its own object when unset).
    GameObject* viewport() const;
    void setViewport(GameObject* viewport) { viewport_ = viewport; }
    /// Whether it scrolls horizontally.
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    /// Whether it scrolls vertically.
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    /// Behaviour at the edges.
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType type) { movement_ = type; }
    /// Seconds an elastic view takes to spring back (roughly).
    float elasticity() const { return elasticity_; }
    /// Whether the content keeps moving after a release.
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    /// Fraction of the velocity left after one second.
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate) { decelerationRate_ = rate; }
    /// Content velocity in layout units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    /// Whether a drag is going on.
    bool dragging() const { return dragging_; }

    /// Scroll position 0..1 per axis (x 0 left, y 0 bottom); 0 when the content fits.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    /// Stops the inertia.
    void stopMovement() { velocity_ = {}; }
    /// Raised with the normalised position when the content moves.
    Event<Vec2>& onValueChanged() { return onValueChanged_; }

    /// Stops the inertia when a press lands.
    void onInitializePotentialDrag(PointerEventData& data) override;
    /// Starts following the pointer.
    void onBeginDrag(PointerEventData& data) override;
    /// Moves the content with the pointer.
    void onDrag(PointerEventData& data) override;
    /// Lets go; inertia takes over.
    void onEndDrag(PointerEventData& data) override;

    /// Declares the fields files set.
    static void bind(TypeBuilder<ScrollRect>& b);

protected:
    void onDisable() override;
    void lateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    Bounds contentBounds() const;
    Bounds viewBounds() const;
    Vec2 offsetFor(Vec2 delta) const;
    Vec2 pointerInView(Vec2 screen) const;
    void setContentPosition(Vec2 anchored);
    void settleAxis(int axis, Vec2& position, float offset, float dt);
    static float rubber(float overStretch, float viewSize);

    Ref<GameObject> content_;
    Ref<GameObject> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 previousPosition_{};
    bool hasPrevious_ = false;
    Event<Vec2> onValueChanged_;
};

} // namespace platform
