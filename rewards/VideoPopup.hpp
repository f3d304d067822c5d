#pragma once
// The base of the letter-wheel video popups: each becomes the current popup when enabled, shows
// the ad icon of the player's language, and closes with the popup manager's scale-out, after
// which it hides itself and the shared dim panel.

#include "core/tanchuang.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>
#include <vector>

namespace rewards {

/// A video popup over the shared dim panel.
class VideoPopup : public core::tanchuang {
public:
    /// The ad icon (optional).
    platform::Ref<platform::Image> ADIcon;
    /// The ad icons: 0 the default, 1 the French one, 2 the Spanish one.
    std::vector<platform::SpriteRef> Adicons;

    /// The icon of a language index among Adicons: 1 for French, 2 for Spanish, else 0.
    static int iconFor(int language);
    /// The localised text of a key (the key itself when it has none).
    static std::string localised(const std::string& key);
    /// The localised free-coins offer, "FreeContent3" with the coins a video pays.
    static std::string freeCoinsOffer();
    /// Click sound and the close animation.
    void closeWithSound();

    /// Lists the icon fields.
    static void bind(platform::TypeBuilder<VideoPopup>& t);

protected:
    /// Becomes the current popup and takes its language's ad icon.
    void onEnable() override;
    /// After the close animation: hides the popup, then the dim panel.
    void callback() override;
};

} // namespace rewards
