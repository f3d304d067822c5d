#pragma once
// The after-level definitions pager "LevelDictionaryPanel": one page per word found in the level
// just solved (the word whose purchase found too few coins first), turned by the arrows or a
// sideways swipe. Its definitions show their example sentences, since the level is solved. It
// opens over the level-complete popup, which stays under it.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/engine/Math.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace wordwheel {

class LevelDictionaryPanel;

/// The pager's statics, in one resettable block.
struct LevelDictionaryPanelState {
    bool f = false;
    platform::Ref<LevelDictionaryPanel> Instence;
    std::string buystr;
    std::vector<std::string> hasbuy;
    std::string currentBuyword;
};

/// The pager popup. Main thread only.
class LevelDictionaryPanel : public core::tanchuang {
    static LevelDictionaryPanelState& state() { return platform::staticState<LevelDictionaryPanelState>(); }

public:
    /// The popup's template name.
    static inline const std::string kTemplate = "LevelDictionaryPanel";
    /// The width of a page: the strip moves by it.
    static constexpr float kPageWidth = 800;
    /// Seconds a page turn takes.
    static constexpr float kTurnSeconds = 0.3f;
    /// `guan`: close with the animation.
    static constexpr int kCloseAnimated = 0;
    /// `guan`: close at once, for the coin shop.
    static constexpr int kCloseAtOnce = 1;

    /// The window, given the appear animation.
    platform::Ref<platform::GameObject> DicPanel;
    /// The parent of the pages.
    platform::Ref<platform::GameObject> DicContent;
    /// One page (`DictionaryItem`).
    platform::TemplateRef dicItem;
    /// The page label, "page/pages".
    platform::Ref<platform::Text> indexPage;
    /// The strip of pages, moved sideways.
    platform::Ref<platform::GameObject> context;
    /// The arrow to the page before.
    platform::Ref<platform::GameObject> leftbtn;
    /// The arrow to the page after.
    platform::Ref<platform::GameObject> rightbtn;
    /// The number of pages.
    int wordlistlength = 0;
    /// The current page, from 0.
    int type = 0;

    /// The next pointer release belongs to a button, not a swipe.
    static inline bool& f = state().f;
    /// The open pager.
    static inline platform::Ref<LevelDictionaryPanel>& Instence = state().Instence;
    /// "en_wordbuy" as read when the pager opened.
    static inline std::string& buystr = state().buystr;
    /// The bought words as read when the pager opened.
    static inline std::vector<std::string>& hasbuy = state().hasbuy;
    /// The word whose purchase found too few coins; empty once the pager closes.
    static inline std::string& currentBuyword = state().currentBuyword;

    /// Opens the pager without the appear animation (the level-complete popup's definitions button).
    static void Open();
    /// The word of a page (empty past the pages).
    const std::string& pageWord(int page) const;
    /// An arrow: turns by n (-1 or 1) with the click sound; its release is no swipe.
    void Buttonadd(int n);
    /// Turns by n pages; past either end nothing moves.
    void indexchange(int n);
    /// Closes: kCloseAnimated, or kCloseAtOnce for the coin shop.
    void guan(int how);
    /// The close button.
    void guanbtn() { guan(kCloseAnimated); }
    /// The back key closes with the animation.
    void tyback() override { guan(kCloseAnimated); }
    /// Which way a drag turns: 1 forward (leftwards), -1 back (rightwards), 0 none (mostly vertical or still).
    static int swipeTurn(platform::Vec2 from, platform::Vec2 to);

    /// Lists the fields and the operations the buttons call.
    static void bind(platform::TypeBuilder<LevelDictionaryPanel>& t);

protected:
    void onEnable() override;
    void start() override;
    void update() override;
    void callback() override;

private:
    void showPlace_();
    void showPages_(int from, int to);
    std::vector<std::string> words_;
    platform::Vec2 pressedAt_{};
};

} // namespace wordwheel
