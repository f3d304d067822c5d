#pragma once
// One tile of the package list: its package's title, progress bar and count, and either the
// thumbnail of the level the player is at in it or, above the furthest package reached, the
// lock. A tap on an open tile plays that package from its stored level.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace picturegame {

/// A package tile of scene "Package". Main thread only.
class Package : public platform::Component {
public:
    /// Prefix of a tile's object name and of the stored level of its package.
    static inline const std::string kNamePrefix = "Package-";
    /// Colour of the count's solved levels on the furthest package reached.
    static inline const std::string kHighlight = "#bc4b00";
    /// Colour of the count's solved levels on other packages, and of a locked title.
    static inline const std::string kGreyed = "#605750";
    /// Colour of the count's "/50".
    static inline const std::string kOutOf = "#473432";
    /// Colour of an open tile's title.
    static inline const std::string kOpenTitle = "#7b5840";

    /// The progress bar's fill (0 to 1).
    platform::Ref<platform::Image> slider;
    /// A cover hidden when the tile is set up.
    platform::Ref<platform::GameObject> lockimg;
    /// The thumbnail's frame.
    platform::Ref<platform::GameObject> suolue;
    /// The thumbnail.
    platform::Ref<platform::Image> suoluetu;
    /// The package's title.
    platform::Ref<platform::Text> packtxt;
    /// The solved count, "n/50".
    platform::Ref<platform::Text> lvtxt;
    /// The tile's background.
    platform::Ref<platform::Image> bg;
    /// The tile's button.
    platform::Ref<platform::GameObject> btn;
    /// The lock mark of a locked tile.
    platform::Ref<platform::GameObject> locked;
    /// The background of a locked tile.
    platform::SpriteRef lockbg;
    /// The package number, 1-based (set by the list).
    int packagenum = 1;

    /// The solved count as the tile shows it, solved levels in a colour and then "/50".
    static std::string countText(int solved, const std::string& colour);
    /// Plays this package from its stored level.
    void OnClick();
    /// The thumbnail: the picture of the stored level of this package in a language (null when missing).
    platform::SpriteRef GetPic(const std::string& lang) const;

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<Package>& t);

protected:
    /// Fills the tile in from the stored progress.
    void start() override;

private:
    void showLocked(int solved, const std::string& title);
    void showOpen(int solved, int reached, const std::string& title);
};

} // namespace picturegame
