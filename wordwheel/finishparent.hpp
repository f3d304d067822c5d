#pragma once
// The level-complete popup (template "finishpanl"). It celebrates the level, shows the leaves
// earned for the word tree, fills the chapter bar, opens the chapter's gift box with its coins
// when the level completes a chapter, offers one reward video on a first completion (double
// coins or the next level's hint discount, by turns), grows the word tree when the level moves
// it to a new stage, and leads to the next level, or to the letter-wheel home after the last.
// Others reach the open popup through `Instance`: the letter-wheel ad controller moves it on
// after a paid video, the shop brings its effects back when it closes over it.

#include "core/tanchuang.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace wordwheel {

class finishparent;

/// The popup's statics: the flags the success step sets for it, and the open popup.
struct finishparentState {
    bool levelCflag = false;
    bool pageFflag = false;
    platform::Ref<finishparent> Instance;
};

/// The level-complete popup.
class finishparent : public core::tanchuang {
    static finishparentState& state() { return platform::staticState<finishparentState>(); }

public:
    /// The popup's template name.
    static inline const std::string kTemplate = "finishpanl";
    /// Where the last level of a language leads.
    static inline const std::string kHomeScene = "Start2";
    /// The stored flag of the next level's hint discount.
    static inline const std::string kHintOffKey = "has30hintoffnextlevel";
    /// `levelVidoeType` of the hint-discount offer.
    static constexpr int kHintOffVideo = 0;
    /// `levelVidoeType` of the double-coins offer.
    static constexpr int kDoubleVideo = 1;
    /// Coins of the plain video.
    static constexpr int kPlainVideoCoins = 15;
    /// Seconds from a paid double to the Next that follows it.
    static constexpr float kNextAfterDouble = 2.5f;
    /// Seconds of every pop-in.
    static constexpr float kPopSeconds = 0.3f;
    /// Seconds from the popup's start to its title.
    static constexpr float kFirstWait = 0.3f;
    /// Seconds before the buttons pop in: after a chapter, after a video offer, after a plain pass.
    static constexpr float kButtonsAfterChapter = 3, kButtonsAfterOffer = 2, kButtonsAfterPass = 0.2f;

    /// This level was the frontier level and has just raised the finished count.
    static inline bool& levelCflag = state().levelCflag;
    /// This level was the last of its chapter.
    static inline bool& pageFflag = state().pageFflag;
    /// The open popup.
    static inline platform::Ref<finishparent>& Instance = state().Instance;

    /// Particles of a pass without tree growth.
    platform::Ref<platform::GameObject> tongguanlizi;
    /// The tree picture; its parent pops in.
    platform::Ref<platform::Image> Treeimage;
    /// "+" and the leaves earned; its parent pops in on a first completion.
    platform::Ref<platform::Text> suyenumText;
    /// The first tree-growth effect.
    platform::Ref<platform::GameObject> successlizi;
    /// The second tree-growth effect.
    platform::Ref<platform::GameObject> successlizi1;
    /// The Next button alone (starts at scale 0).
    platform::Ref<platform::GameObject> nextbtn;
    /// Next with the double-coins video button (starts at scale 0).
    platform::Ref<platform::GameObject> nextbtnAndRewardbtn;
    /// The double-coins video button.
    platform::Ref<platform::Button> VedioBtn;
    /// Where the doubled coins start.
    platform::Ref<platform::GameObject> doubleCoinPos;
    /// Next with the hint-discount video button (starts at scale 0).
    platform::Ref<platform::GameObject> nextbtnAndHintOffbtn;
    /// The hint-discount video button.
    platform::Ref<platform::Button> HintOffVedioBtn;
    /// The Next caption; every group's Next button ("Next/Label") shows it.
    platform::Ref<platform::Text> nextT;
    /// Leaves earned by this level.
    int suyadd = 0;
    /// Shown on a replayed level.
    platform::Ref<platform::Text> AgainText;
    /// The title's background; pops in.
    platform::Ref<platform::Image> titlebj;
    /// Title backgrounds: element 1 for a completed chapter.
    std::vector<platform::SpriteRef> titlebjSpr;
    /// The title lettering, a language picture.
    platform::Ref<platform::Image> title;
    /// The Next button has appeared and may be used.
    bool nextflag = false;
    /// The chapter's name and progress.
    platform::Ref<platform::Text> chapterText;
    /// The chapter panel; holds the gift box as its child "box".
    platform::Ref<platform::GameObject> chapterPanl;
    /// The chapter bar, filled by a fraction.
    platform::Ref<platform::Image> jinduim;
    /// Bar pictures: element 0 at rest, element 1 while filling.
    std::vector<platform::SpriteRef> jinduspr;
    /// The chapter bar group, faded out when the chapter completes.
    platform::Ref<platform::GameObject> jinduBar;
    /// A second group faded out with it.
    platform::Ref<platform::GameObject> GropuAdd;
    /// The opened gift box.
    platform::Ref<platform::GameObject> heziAnim;
    /// The gift's coin label (child "Text"); the gift coins fly from it.
    platform::Ref<platform::GameObject> Newcoin;
    /// The chapter gift's coins: 10 until the chapter progress is shown.
    int lastPageGetcoins = 10;
    /// The video offered: `kDoubleVideo` or `kHintOffVideo`.
    int levelVidoeType = kHintOffVideo;
    /// A reward video may be offered.
    bool isMoreVideoTestUser = true;
    /// The upper pass particles.
    platform::Ref<platform::GameObject> FinishPs;
    /// The lower pass particles.
    platform::Ref<platform::GameObject> DownFinishPs;
    /// The button that opens the level's word definitions.
    platform::Ref<platform::GameObject> LevelDictionaryButton;
    /// False once the definitions were opened.
    bool showLizi = true;
    /// The tree grew at this completion.
    bool growc = false;

    /// Opens the popup with the appear animation and starts the level clocks afresh.
    static void Open();
    /// Titles, caption and leaves.
    virtual void sucaction();
    /// `suyadd` from the level index.
    void initNum();
    /// The chapter's progress and gift; the time its animation ends.
    float Pagegift();
    /// The gift box squashes at time - 0.2 and, completed, opens; the time after it.
    float giftbox(bool completed, float time);
    /// Fades a variant's group out (hide) or in.
    virtual void Hidezhuan(bool hide, float delay, bool immediately);
    /// A variant's chapter-end step.
    virtual void Pagefinish(float time);

    /// The Next buttons: on once `nextflag` is set.
    void next();
    /// The back key acts as Next once it may be used.
    void tyback() override;
    /// Leaves the popup for the next level (once per popup).
    void nextfunc();
    /// The double-coins button: one video, paid once (at once on the development host).
    void watchDoubleBonusVideo();
    /// The hint-discount button: one video, paid once (at once on the development host).
    void watchHintOffVideo();
    /// A video of the picture family's ad facade, paid 15 coins by `watchVideoGet15Reward`.
    void WatchVideo();
    /// The rewarded listener's reward: 15 coins for this popup's own request, once.
    void watchVideoGet15Reward();
    /// The definitions button: opens the level's definitions.
    void ShowFinishDictinaryList();
    /// Another popup closed over this one: its effects come back.
    void ShowDownFinishPs();
    /// Hides the lower effects.
    void stopDownFinishPs();
    /// Hides the growth effects once Next may be used.
    void luckopen();
    /// Whether this popup waits for the reward of a plain video it asked for.
    bool plainVideoPending() const { return plainVideoPending_; }

    /// Declares the fields and the methods the buttons call.
    static void bind(platform::TypeBuilder<finishparent>& b);

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    /// After the close animation: the next level is built.
    void callback() override;

private:
    platform::Routine successator_();
    void offerButtons_();
    void growTree_();
    void popButtons_(platform::GameObject* group, float delay, const platform::Ref<platform::Button>& attention);
    void showCaption_();
    void showDefinitionsButton_(bool shown);
    void fillChapterBar_(float delay, int done, int size);
    void openBox_();
    void spend_(const platform::Ref<platform::Button>& button);
    platform::GameObject* doubleCoinStart_();
    bool prepareVideo_(const char* what);
    void plainVideoDismissed_();
    void listen_();
    void stopListening_();

    bool left_ = false;
    bool doubleAsked_ = false;
    bool hintOffAsked_ = false;
    bool plainVideoPending_ = false;
    std::vector<platform::TweenRef> attention_;
};

} // namespace wordwheel
