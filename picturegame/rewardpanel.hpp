#pragma once
// The small reward popup of the watch-a-video icon on the letter-wheel board: opened from its
// template through the popup kit, its button pays the video's coins and closes it a moment later.

#include "core/tanchuang.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace picturegame {

/// The letter-wheel reward popup of the watch-a-video icon.
class rewardpanel : public core::tanchuang {
public:
    /// The popup kit's close animation on this popup after a delay, then callback.
    void close(float delay);

    /// Declares the method files and delayed calls use.
    static void bind(platform::TypeBuilder<rewardpanel>& b);

protected:
    /// End of the close animation: hides the shared dim panel (which removes the popup).
    void callback() override;
};

} // namespace picturegame
