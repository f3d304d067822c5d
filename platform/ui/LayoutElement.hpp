#pragma once
// What a layout group asks of the things it arranges.

namespace platform {

/// Sizes a component reports to layout groups and size fitters (layout units). A flexible size of
/// 0 means the element takes no share of extra space.
class LayoutElement {
public:
    virtual ~LayoutElement() = default;

    /// Smallest acceptable width.
    virtual float minWidth() const { return 0; }
    /// Width the element would like.
    virtual float preferredWidth() const { return 0; }
    /// Relative share of extra width.
    virtual float flexibleWidth() const { return 0; }
    /// Smallest acceptable height.
    virtual float minHeight() const { return 0; }
    /// Height the element would like (may depend on the width already set).
    virtual float preferredHeight() const { return 0; }
    /// Relative share of extra height.
    virtual float flexibleHeight() const { return 0; }
};

} // namespace platform
