#pragma once
// A sprite or a plain colour drawn in a UI rectangle.

#include "platform/ui/Graphic.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/Sprite.hpp"

namespace platform {

/// How an image covers its rectangle.
enum class ImageType { Simple, Sliced, Filled };
/// How a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// An image: the sprite (or a plain colour without one) stretched over the rectangle, nine-sliced,
/// or partly filled. Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
/// radial 0 bottom, 1 right, 2 top, 3 left.
class Image : public Graphic, public LayoutElement {
public:
    /// The sprite shown, or null for a plain colour.
    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef sprite);
    /// Simple, sliced or filled.
    ImageType imageType() const { return type_; }
    void setImageType(ImageType type) { type_ = type; }
    /// The fill method of a filled image.
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    /// The edge or side the fill starts from.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    /// Whether a radial fill turns clockwise.
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    /// The filled part, 0..1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }
    /// Whether a sliced image draws its centre patch.
    bool fillCenter() const { return fillCenter_; }
    /// Whether a simple or filled sprite keeps its aspect ratio inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    /// Sprite pixels per layout unit (the sprite's pixels per unit over the canvas's reference).
    float pixelsPerUnit() const;
    /// Sizes the rectangle to the sprite's size in layout units (nothing without a sprite).
    void setNativeSize();
    /// The part of the rectangle the sprite covers (smaller than the rect with preserveAspect).
    Rect drawRect() const;
    /// The sprite's rectangle in texture coordinates (0..1 across the texture).
    Rect uvRect() const;

    /// Appends the image's triangles in local space.
    void buildMesh(UiMesh& out) const override;
    /// Smallest width (the slice borders of a sliced image).
    float minWidth() const override;
    /// The sprite's size in layout units (0 without a sprite).
    float preferredWidth() const override;
    /// Smallest height (the slice borders of a sliced image).
    float minHeight() const override;
    /// The sprite's size in layout units (0 without a sprite).
    float preferredHeight() const override;

    /// Declares the fields files set.
    static void bind(TypeBuilder<Image>& b);

private:
    void buildSimple(UiMesh& out, const Rect& r, const Rect& uv) const;
    void buildSliced(UiMesh& out, const Rect& r, const Rect& uv) const;
    void buildFilled(UiMesh& out, const Rect& r, const Rect& uv) const;
    Borders layoutBorders() const;

    SpriteRef sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

} // namespace platform
