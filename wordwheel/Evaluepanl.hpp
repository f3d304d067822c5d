#pragma once
// The backdrop of the bonus-word panel: it sizes itself to the screen when the panel opens and
// closes the panel when the player taps outside it. A press that starts on the backdrop and ends
// outside is a drag off the panel, not a tap outside.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

namespace wordwheel {

class Epanl;

/// The bonus-word panel's backdrop.
class Evaluepanl : public platform::Component {
public:
    /// Height of the backdrop on the normal boards.
    static constexpr float kNormalHeight = 820;
    /// Height of the backdrop in the daily challenge.
    static constexpr float kDailyHeight = 680;

    /// The backdrop's picture on the normal boards.
    platform::SpriteRef epBG;
    /// The backdrop image.
    platform::Ref<platform::Image> bgImage;
    /// The panel it closes.
    platform::Ref<Epanl> e;
    /// The press began on the backdrop.
    bool flag = false;

    /// Whether a screen point is over the backdrop's own object (its children's hits do not count).
    bool IsPointerOverObject(platform::Vec2 screen) const;

    /// Lists the fields.
    static void bind(platform::TypeBuilder<Evaluepanl>& t);

protected:
    void onEnable() override;
    void update() override;
};

} // namespace wordwheel
