#pragma once
// The base of every letter-wheel board: the level's words and cells, the wheel keys, the found
// words, the back key and the finger release, the word check and the fill that lands a found
// word in its cells, the end-of-level continuation and the clearing for the next level. Each
// mode (normal levels, crossword, daily) overrides the virtual hooks.

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/point.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wordwheel {

class Epanl;
class GameScene;
class KeyParent;
class guli;
class ValueParent;
class valueKeyarry;
class xsTextP;

/// The boards' shared statics, in one resettable block.
struct GameSceneState {
    platform::Ref<GameScene> single;
    bool useLetterScaleShowAni = false;
};

/// A letter-wheel board. Cell states (`Vtype`): 0 Empty, 1 Revealed, 2 Filled, 3 Filling.
class GameScene : public platform::Component {
    static GameSceneState& state() { return platform::staticState<GameSceneState>(); }

public:
    ~GameScene() override = default;

    /// Cell state: letter hidden.
    static constexpr int kEmpty = 0;
    /// Cell state: letter shown faintly (a hint or a restored letter).
    static constexpr int kRevealed = 1;
    /// Cell state: part of a found word.
    static constexpr int kFilled = 2;
    /// Cell state: the word is being placed.
    static constexpr int kFilling = 3;
    /// The hint guide's popup name, and the stored key present once a hint was taken.
    static inline const std::string kHintGuide = "hintyd";

    /// Glow on the bonus-word button.
    platform::Ref<platform::GameObject> BonusYing;
    /// Keys pop in at full scale (nothing sets it).
    static inline bool& useLetterScaleShowAni = state().useLetterScaleShowAni;
    /// Side of one answer cell, from the layout.
    float Vsize = 0;
    /// The wheel keys of the level, in creation order.
    std::vector<platform::Ref<KeyParent>> keylist;
    /// The image of the shared dim panel, taken when the board wakes.
    platform::Ref<platform::Image> zhepanl;
    /// From the last word's acceptance until the next level is built.
    bool sucflag = false;
    /// The level-end continuation has started.
    bool loadfinish = false;
    /// The level's answer words in board order.
    std::vector<std::string> vstr;
    /// The words found so far: restored ones first, then in the order found.
    std::vector<std::string> vstrF;
    /// At level end, the found words last-found first.
    std::vector<std::string> vstrFLevelDic;
    /// The answer cells: valuearr[i][j] is letter j of word i.
    WordCells valuearr;
    /// Letter index (x) and word index (y) of the last paid hint.
    point hintPosition{0, 0};
    /// The lengths of the level's words.
    std::vector<int> wordLength;
    /// The key and cell pools.
    platform::Ref<valueKeyarry> vkarry;
    /// The bonus-word panel.
    platform::Ref<Epanl> ep;
    /// The preview of the word being swiped.
    platform::Ref<xsTextP> xText;
    /// A title label (unused by the base).
    platform::Ref<platform::Text> title;
    /// The praise pop-ups (the board's own object's unless set).
    platform::Ref<guli> gulisrc;
    /// Words whose fill has ended, plus the words restored whole.
    int vfnum = 0;
    /// Index of the special star word, -1 without one.
    int spWnum = -1;
    /// The running board.
    static inline platform::Ref<GameScene>& single = state().single;
    /// This scene's dim panel, installed as the shared one when the board wakes.
    platform::Ref<platform::GameObject> AwakeZhePanel;
    /// A seconds counter the base never advances.
    int time = 0;
    /// Not used.
    int lasttime = 0;
    /// The timed skip is filling the remaining words (no praise).
    bool isSkip = false;
    /// The level's wheel letters.
    std::string testkey;
    /// The letter-count purchase button; its parent holds the button's overlay and price.
    platform::Ref<platform::Button> buykeyobj;
    /// The counter image that flies from the purchase button to each key.
    platform::TemplateRef buykprb;
    /// Scratch: letter to remaining uses.
    std::map<std::string, int> keysynum;

    // ---- hooks, in slot order ----
    /// Mode test when the board wakes: switch off, or become `single`.
    virtual void wakeinit();
    /// Right after a swiped level word was accepted, before the all-found test.
    virtual void valueArrf();
    /// First step of word n's fill: lowers the keys' remaining counts.
    virtual void setbeforSetValue(int n);
    /// When the last word's fill ends: success(false).
    virtual void BeforSuccess();
    /// Level solved (skip: it was skipped).
    virtual void success(bool skip);
    /// The skip offer has been paid.
    virtual void skiplevel();
    /// The continuation after the level-end interstitial.
    virtual void ADfinish();
    /// Builds a level; overrides call the base first (loadfinish := false).
    virtual void initGame();
    /// A paid hint was taken at letter i of word j of that length.
    virtual void hintreport(int i, int j, int length);
    /// Saves the level's progress.
    virtual void jiluJINdu();
    /// The test "next" button.
    virtual void nextbtn();
    /// Computes the keys' remaining letter counts.
    virtual void initkeySyNum();
    /// The letter-count purchase.
    virtual void buykeybtn();
    /// Right after a successful letter-count purchase.
    virtual void buykeySuccess();
    /// 0.5 s after a letter-count purchase.
    virtual void afterbuyKey();

    // ---- screen fit ----
    /// After a screen resize: lays the level's pieces out again in place; the base keeps them.
    virtual void relayout();

    // ---- properties ----
    /// The level's keys.
    const std::vector<platform::Ref<KeyParent>>& getkeylist() const { return keylist; }
    /// The level's words.
    const std::vector<std::string>& LevelWord() const { return vstr; }
    /// The found words.
    std::vector<std::string>& WordFinish() { return vstrF; }
    /// Words not yet found.
    int NotFinish() const { return int(vstr.size()) - int(vstrF.size()); }
    /// The answer cells.
    const WordCells& Wordv() const { return valuearr; }

    // ---- operations ----
    /// The pause button: opens the pause popup unless a swipe is under way.
    void Pausebtn();
    /// Once per level: ADfinish on the next update.
    void startSuccesstor();
    /// Clears the board and builds the next level.
    void sucClear();
    /// The found words last-found first, with the word whose definition was just bought first.
    std::vector<std::string> getvstrFLevelDic();
    /// Shows the bonus glow when hidden.
    void SetBonusYingActive();
    /// Hides the bonus glow when shown.
    void SetBonusYingDisable();
    /// Starts word n's fill (isHint: a hint completed it).
    void setValue(int n, bool isHint);
    /// Judges the swiped word (finger released, app resumed).
    void panduan();
    /// Accepts level word n.
    void zhengque(int n);
    /// The cells of a found word snap back and shake.
    void havewords(const std::string& str);
    /// The bonus-word praise.
    void bonguli();
    /// Lowers the remaining count of each letter of a found word on the keys.
    void GxKeySyforWord(const std::string& word);
    /// Number of star cells of a special word: its lower-case letters, or its length when none.
    static int speNum(const std::string& str);
    /// Applies a stored level progress text to the board.
    void finishw(const std::string& str);
    /// Shows word n whole as Filled.
    void initSetvalue(int n, const std::string& str);
    /// The level progress text of the board as it stands.
    std::string progressString() const;
    /// Whether a word can be spelled from the wheel letters, each used at most once.
    bool testcanf(const std::string& str) const;
    /// The timed skip: fills the remaining words 0.5 s apart.
    void SkipLevel();
    /// Fills the first word not yet filled, as if swiped.
    void testbtn();
    /// The timed skip button.
    void OnSkipLevelBtnClick();
    /// Keeps the finger, the back key and the board's buttons off the board until a level is built.
    void blockBoard();
    /// Shuffles the wheel slots and flies every key to its new slot (nothing with two fingers down).
    void shuffle();
    /// Takes a hint: the next empty cell in the hint order, for a free hint or the hint price.
    void hintbtn();
    /// The counts fly from the purchase button to every key; afterbuyKey follows 0.5 s later.
    void buykeyAction();
    /// The stored marker of the next level's hint discount, won by a video after a level.
    static inline const std::string kHintDiscountKey = "has30hintoffnextlevel";
    /// The hint's price, which its label and its payment both read: 70 % of it, rounded down,
    /// while the discount holds.
    static int hintPrice();
    /// Whether the next-level hint discount holds: its marker is stored and the frontier level is played.
    static bool hintDiscounted();
    /// The letter counts' price, which their label and their payment both read.
    static int keyNumPrice();
    /// Whether the hint-button guide is the current popup (the guided hint is free).
    static bool hintGuideCurrent();
    /// Pays a price from the stored wallet; when it cannot, opens the coin shop and answers false.
    static bool payOrShop(int price);
    /// Opens the coin shop of the screen's coin bar (logged when there is none).
    static void openShop();
    /// Marks the special star word's first cells on the frontier level, until its coins were paid.
    void initSpecal();
    /// Whether every level word is non-empty and can be spelled from the wheel letters.
    bool allWordsSpellable() const;
    /// Test button (test mode only): judges the first bonus word not yet found.
    void BounsTestbtn();
    /// Test button (test mode only): counts one bonus word with its flight and praise.
    void BonusNumAddOne();

    /// Lists the fields and the argument-free and one-argument operations.
    static void bind(platform::TypeBuilder<GameScene>& t);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    /// Cancels a swipe judged nowhere: the selection and the preview are cleared.
    void cancelSwipe_();
    /// Hides the preview and forgets its word.
    void hidePreview_();
    /// The first key's clear, which clears the whole selection.
    void clearSelection_();
    /// The end-of-level key burst: every key bursts, grows and shrinks; 0.5 s after the last
    /// one has shrunk, success(false).
    void burstKeys_();
    /// The paid skip's steps: counted as solved, the next level built in place, or the
    /// letter-wheel home after the mode's last level.
    void skipToNextLevel_();

private:
    std::optional<point> nextHintCell_();
    platform::Routine fill_(int n, bool isHint);
    std::vector<platform::RoutineHandle> fills_; // the running fills; a cleared board stops them
    platform::Routine skipFill_();
    platform::Routine keyBurst_(platform::Ref<KeyParent> key, bool last);
    platform::Routine successLater_();
    platform::RoutineHandle skip_; // the timed skip; a cleared board stops it
    void backKey_();
    void release_();
    void solved_();
    int judgeBonus_(const std::string& word);
    void toast_(int type);
    bool testButton_(const char* name);
    void wrongAttempt_();
};

} // namespace wordwheel
