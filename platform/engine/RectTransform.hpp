#pragma once
// Where a game object sits: a rectangle anchored in its parent's rectangle, with scale and rotation.

#include "platform/engine/Math.hpp"

namespace platform {

class GameObject;

/// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    /// The lower-left corner.
    Vec2 min() const { return {x, y}; }
    /// The upper-right corner.
    Vec2 max() const { return {x + width, y + height}; }
    /// The centre point.
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Whether the point lies inside (edges included).
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The transform of every game object. Positions are in the parent's space with y up; a root
/// object's parent rectangle is an empty rectangle at the origin, so its local and world spaces agree.
class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner_(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    /// The object this transform belongs to.
    GameObject& gameObject() const { return *owner_; }

    /// Offset of the pivot from the anchor reference point.
    Vec2 anchoredPosition() const { return anchored_.xy(); }
    void setAnchoredPosition(Vec2 p) { anchored_.x = p.x; anchored_.y = p.y; }
    /// Anchored position with the local z.
    Vec3 anchoredPosition3D() const { return anchored_; }
    void setAnchoredPosition3D(Vec3 p) { anchored_ = p; }
    /// Size added to the span between the anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
    /// The normalised point of the rectangle that positions, rotations and scales refer to.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }
    /// Lower-left anchor, normalised in the parent's rectangle.
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 a) { anchorMin_ = a; }
    /// Upper-right anchor, normalised in the parent's rectangle.
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 a) { anchorMax_ = a; }
    /// Scale in the parent's space.
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) { scale_ = s; }
    /// Euler angles in degrees; z turns the object in the drawing plane.
    Vec3 localEulerAngles() const { return euler_; }
    void setLocalEulerAngles(Vec3 e) { euler_ = e; }

    /// The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    /// The size of the rectangle.
    Vec2 size() const { const Rect r = rect(); return {r.width, r.height}; }
    /// Sets sizeDelta so that the rectangle has this size along both axes.
    void setSize(Vec2 size);
    /// The pivot's position in the parent's space.
    Vec3 localPosition() const;
    /// Moves the pivot to this position in the parent's space.
    void setLocalPosition(Vec3 p);
    /// The pivot's position in world space.
    Vec3 position() const;
    /// Moves the pivot to this world position.
    void setPosition(Vec3 p);
    /// Local space of this object to world space.
    Affine2D localToWorld() const;
    /// World space to local space of this object.
    Affine2D worldToLocal() const { return localToWorld().inverse(); }
    /// A point of local space in world space.
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    /// A world point in local space.
    Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }
    /// The rectangle's four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void worldCorners(Vec2 out[4]) const;

private:
    Rect parentRect() const;
    Vec2 anchorReference(const Rect& parent) const;
    Affine2D parentToWorld() const;

    GameObject* owner_;
    Vec3 anchored_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec3 scale_{1, 1, 1};
    Vec3 euler_{};
};

} // namespace platform
