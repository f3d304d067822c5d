#pragma once
// One level row of the level list "Guan2": "LEVEL n" and how the level stands against the first
// unfinished level. Finished rows and the first unfinished row can be tapped and open the board
// at that level; later rows are greyed and cannot be tapped.

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>
#include <vector>

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

namespace wordwheel_front {

/// The rows' shared stamp, in one resettable block: none at process start.
struct theme_gLStatics {
    platform::SpriteRef passspr;
    bool leaving = false;
};

/// A level row of the level list.
class theme_gL : public platform::Component {
    static theme_gLStatics& statics() { return platform::staticState<theme_gLStatics>(); }

public:
    /// The board scene a tap opens.
    static inline const std::string kBoardScene = "Game2";
    /// The sibling index the lists' shine takes under the first unfinished row.
    static constexpr int kShineIndex = 0;

    platform::Ref<platform::Text> levelT;             ///< the row's text
    platform::Ref<platform::Image> fzhuangtai;        ///< the state image
    platform::Ref<platform::Image> PassedIm;          ///< the finished stamp
    platform::Ref<platform::GameObject> xian;         ///< the divider under the row
    std::vector<platform::SpriteRef> fsprite;         ///< state sprites: 0 current level, 1 finished level
    int guannum = 0;                                  ///< the level index of the row

    /// The finished stamp of the current language, held while the level list is shown.
    static inline platform::SpriteRef& passspr = statics().passspr;
    /// Set by the first row tapped: the board is being loaded, so no row answers until the list is shown again.
    static inline bool& leaving = statics().leaving;

    /// Fills the row for level index `num` against the first unfinished level (`guan`).
    void init(int num);
    /// The row's tap: click sound, `guan` := this level, the board behind the curtain (the first tap of any row only).
    void ToGame();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<theme_gL>& b);

private:
    void showState_(std::size_t sprite);
    void setTappable_(bool on);
};

} // namespace wordwheel_front
