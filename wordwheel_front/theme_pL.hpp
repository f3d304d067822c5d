#pragma once
// One pack tile of the pack list "Page2": the pack's name and longest word, and how it stands
// against the frontier pack (finished and stamped, being played with its progress, or locked and
// greyed so that it cannot be tapped).

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
} // namespace platform

namespace wordwheel_front {

/// The tiles' shared stamp, in one resettable block: none at process start.
struct theme_pLStatics {
    platform::SpriteRef finspr;
};

/// A pack tile of the pack list.
class theme_pL : public platform::Component {
    static theme_pLStatics& statics() { return platform::staticState<theme_pLStatics>(); }

public:
    /// The scene the tile's tap opens.
    static inline const std::string kLevelScene = "Guan2";

    int _page = 0;                                  ///< the pack index this tile shows
    platform::Ref<platform::Text> title;            ///< the pack's name
    platform::Ref<platform::Text> guige;            ///< the pack's longest word length
    platform::Ref<platform::Text> guanka;           ///< the frontier pack's progress
    platform::Ref<platform::Image> sheng;           ///< the tile's picture, greyed when locked
    platform::SpriteRef shengspr;                   ///< sheng's locked sprite
    platform::Ref<platform::Image> guank;           ///< the tile's frame, greyed when locked
    platform::SpriteRef gkspr;                      ///< guank's locked sprite
    platform::Ref<platform::Button> gbtn;           ///< the tile's button
    platform::Ref<platform::Image> ztai;            ///< the state image
    platform::SpriteRef ztspr;                      ///< ztai's sprite on the frontier pack
    platform::Ref<platform::Image> finish;          ///< the finished stamp
    platform::Ref<platform::GameObject> finishdi;   ///< the rectangle behind the progress

    /// The finished stamp of the current language, held while the pack list is shown.
    static inline platform::SpriteRef& finspr = statics().finspr;

    /// Fills the tile for pack `page` against the frontier pack (`Pack` of the shared state).
    void init(int page);
    /// The tile's tap: click sound, `Pack` := this pack, the level list at once.
    void selectPage();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<theme_pL>& b);

private:
    void showCurrent_();
    void showFinished_();
    void showLocked_();
};

} // namespace wordwheel_front
