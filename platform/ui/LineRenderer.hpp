#pragma once
// A polyline drawn as a strip with a width that runs from start to end.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/UiVertex.hpp"

#include <vector>

namespace platform {

/// Draws its positions as a connected strip, in world space or in its object's local space.
class LineRenderer : public Component {
public:
    /// The points of the line.
    const std::vector<Vec3>& positions() const { return positions_; }
    void setPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    /// Number of points.
    int positionCount() const { return int(positions_.size()); }
    /// Resizes the point list (new points at the origin; negative counts act as 0).
    void setPositionCount(int count);
    /// The point at an index (the origin when out of range).
    Vec3 position(int index) const;
    /// Sets a point; an index out of range is logged and ignored.
    void setPosition(int index, Vec3 position);
    /// Width at the first point.
    float startWidth() const { return startWidth_; }
    /// Width at the last point.
    float endWidth() const { return endWidth_; }
    void setWidth(float start, float end) { startWidth_ = start; endWidth_ = end; }
    /// Colour at the first point.
    Color startColor() const { return startColor_; }
    /// Colour at the last point.
    Color endColor() const { return endColor_; }
    /// Sets the colours at birth and death.
    void setColors(Color start, Color end) { startColor_ = start; endColor_ = end; }
    /// Whether positions are world points (otherwise points of the object's local space).
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool on) { useWorldSpace_ = on; }
    /// Draw order among world renderers and canvases: higher is drawn later.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    /// Appends the strip's triangles in the positions' space (z dropped).
    void buildMesh(UiMesh& out) const;

    /// Declares the fields files set.
    static void bind(TypeBuilder<LineRenderer>& b);

private:
    std::vector<Vec3> positions_;
    float startWidth_ = 1;
    float endWidth_ = 1;
    Color startColor_{};
    Color endColor_{};
    bool useWorldSpace_ = true;
    int sortingOrder_ = 0;
};

} // namespace platform
