#pragma once
// The picture's frame by screen shape: on a screen of about 1:2 or taller the white back and the
// frame are taller and sit a little lower, and the two hint texts move down with them.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {
class GameObject;
} // namespace platform

namespace picturegame {

/// The sizes and places of the picture frame's parts on one screen shape.
struct FrameShape {
    platform::Vec2 whiteback;  ///< the white back's size
    platform::Vec2 framework;  ///< the frame's size
    platform::Vec2 lefttext;   ///< the left hint text's local position
    platform::Vec2 righttext;  ///< the right hint text's local position
    bool moveFrame = false;    ///< whether the frame itself moves to (0, -30)
};

/// The picture frame's shape, set each time it is shown. Main thread only.
class PicSize : public platform::Component {
public:
    /// The white back behind the picture.
    platform::Ref<platform::GameObject> whiteback;
    /// The frame around it.
    platform::Ref<platform::GameObject> framework;
    /// The left hint's text.
    platform::Ref<platform::GameObject> lefttext;
    /// The right hint's text.
    platform::Ref<platform::GameObject> righttext;
    /// The screen's height / width when the frame was last shown.
    float ratio = 0;

    /// The shape for a screen of this height / width.
    static FrameShape shapeFor(float heightByWidth);

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<PicSize>& t);

protected:
    void onEnable() override;
};

} // namespace picturegame
