#pragma once
// One straight segment of the plain board's trail, joining two consecutive selected keys; it
// flashes its glow once when placed. Segments are pooled by the trail and never destroyed.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"

namespace wordwheel {

/// A trail segment from one key to the next.
class sline : public platform::Component {
public:
    ~sline() override = default;

    /// Height of a segment's rectangle.
    static constexpr float kThickness = 200.0f;

    /// The glow that flashes when the segment is placed.
    platform::Ref<platform::Image> yin;
    /// The segment's rectangle; its own object when unset.
    platform::Ref<platform::GameObject> mRec;

    /// Stretches the segment from s to f, shows it and flashes the glow once.
    void setPosition(platform::Vec2 s, platform::Vec2 f);
    /// The glow flash of segments and selected plain keys: clear white to opaque in 0.4 s, held 0.4 s, clear in 0.4 s.
    static void flash(platform::Image& glow);

    /// Lists the fields files set.
    static void bind(platform::TypeBuilder<sline>& t);

private:
    platform::GameObject& rect_();
};

} // namespace wordwheel
