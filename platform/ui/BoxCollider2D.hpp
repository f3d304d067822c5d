#pragma once
// A rectangle that pointer raycasts hit.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <vector>

namespace platform {

/// A box in its object's local space (centre at offset), turned and scaled with the object.
class BoxCollider2D : public Component {
public:
    /// Size of the box in local units.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    /// Centre of the box in local units.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }
    /// Whether a point of the object's world space lies in the box (edges included); false while
    /// disabled or inactive.
    bool overlapPoint(Vec2 world) const;
    /// The box's corners in world space: lower-left, upper-left, upper-right, lower-right.
    void worldCorners(Vec2 out[4]) const;

    /// The enabled colliders of active objects, in the order they were enabled.
    static const std::vector<BoxCollider2D*>& all();

    /// Declares the fields files set.
    static void bind(TypeBuilder<BoxCollider2D>& b);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vec2 size_{1, 1};
    Vec2 offset_{};
};

} // namespace platform
