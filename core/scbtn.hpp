#pragma once
// The shop's tab and pack buttons: a sprite swap and a brighter own image while pressed.

#include "core/buttonevent.hpp"
#include "platform/ui/Image.hpp"

#include <vector>

namespace core {

/// Press feedback of a shop tab (page) or pack button (down and up wired in files).
class scbtn : public buttonevent {
public:
    /// Own-image alpha of a pressed page tab.
    static constexpr float kPressedPageAlpha = 200.0f / 255.0f;

    /// The image whose sprite changes.
    platform::Ref<platform::Image> btn;
    /// [0] released, [1] pressed.
    std::vector<platform::SpriteRef> btnspr;
    /// The image of its own object, found when it starts.
    platform::Ref<platform::Image> selfim;
    /// Colour of its own image when released.
    platform::Color a{1, 1, 1, 0.01f};
    /// True for page tabs.
    bool page = false;

    /// Pressed sprite; own image at 200/255 alpha for a tab, opaque otherwise.
    void down();
    /// Released sprite; own image back to colour a.
    void up();

    /// Lists the fields, down and up.
    static void bind(platform::TypeBuilder<scbtn>& t);

protected:
    void start() override;

private:
    void show_(std::size_t sprite, platform::Color own);
};

} // namespace core
