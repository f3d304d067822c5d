#pragma once
// The highlight of the slot the next key fills: its plate lights up and glows while the board
// has room; every other plate, and every plate of a full board, stays plain.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

namespace picturegame {

/// The current-slot highlight on a slot plate. Main thread only.
class Panel : public platform::Component {
public:
    /// The slot of the plate.
    int index = 0;
    /// The plain look.
    platform::SpriteRef normal;
    /// The lit look.
    platform::SpriteRef lighten;
    /// The glow shown on the current slot.
    platform::Ref<platform::GameObject> lighting;

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<Panel>& t);

protected:
    void update() override;

private:
    void show(bool current);
    int shown_ = -1; // the look last set: 1 lit, 0 plain
};

} // namespace picturegame
