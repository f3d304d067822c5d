#pragma once
// The letter-wheel home of scene "Start2". While it is shown the board "Game2" builds in the
// background with its activation held, so that the play buttons only release it once the
// four-corner curtain has closed. It pops its word tree in (0.25 s late on the first visit of a
// process), refreshes the chapter names and the crossword button on every language change,
// unlocks crossword mode after ten normal levels where the language has crossword levels, and
// answers the back key with the current popup's back action or the quit prompt. On every start
// it runs the start-up popup chain, which opens at most one popup. Its side buttons slide in after
// the play button; the word-list button shows once a level is finished, the mini-game icon only
// to English players who asked for it, and the daily entries only where the daily challenge runs.

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class AsyncLoad;
class Button;
class GameObject;
class Image;
class ParticleEffect;
class Text;
} // namespace platform

namespace wordwheel_front {

/// The letter-wheel home screen.
class Theme_start : public platform::Component {
public:
    /// The board scene the play buttons enter.
    static inline const std::string kBoardScene = "Game2";
    /// The pack list, entered instead of the board once every level is finished.
    static inline const std::string kPackScene = "Page2";
    /// The quit prompt's template name.
    static inline const std::string kQuitTemplate = "quit";
    /// Seconds after the start before the first visit of a process pops the tree in.
    static constexpr float kFirstIntroDelay = 0.25f;
    /// Seconds of the tree's and the play button's pop.
    static constexpr float kPopSeconds = 0.6f;
    /// Finished normal levels past which crossword mode opens.
    static constexpr int kCrossUnlockLevels = 9;
    /// The word list.
    static inline const std::string kVocabularyScene = "Vocabulary";
    /// The home itself, reloaded to leave the in-home daily canvas.
    static inline const std::string kHomeScene = "Start2";
    /// The stored switch of the mini-game icon (1 = shown, English only).
    static inline const std::string kMiniGameUserKey = "MiniGameUser";
    /// The settings popup's template name.
    static inline const std::string kSettingTemplate = "Setting";
    /// Seconds of a side button's slide.
    static constexpr float kSlideSeconds = 0.3f;
    /// The side buttons' slides: index into `btnRt` and the anchored x it slides to.
    static constexpr std::pair<int, float> kSideSlides[] = {{0, 0}, {1, 0}, {5, -91}, {8, -91}, {10, 91}};
    /// The side button shown once a level is finished (the word list).
    static constexpr int kWordListButton = 7;
    /// The side button of the mini-game chooser.
    static constexpr int kMiniGameButton = 9;

    platform::Ref<platform::GameObject> zhepanl;       ///< this screen's dim panel, made the shared one on wake
    platform::Ref<platform::GameObject> tree;          ///< the word tree, popped in by the intro
    platform::Ref<platform::Image> su;                 ///< the tree's picture, its stage's sprite
    platform::Ref<platform::Text> sujdText;            ///< the tree's progress: "MAX" or "done / size"
    platform::Ref<platform::GameObject> playBtn;       ///< the play button, popped in after the tree
    platform::Ref<platform::GameObject> crossEntryBtn; ///< the crossword button, shown once the mode is open
    std::shared_ptr<platform::AsyncLoad> async;        ///< the held load of the board, set by the preload
    platform::Ref<platform::Text> wordTree;            ///< the tree button's caption, localised "word tree"
    platform::Ref<platform::Button> playbtn;           ///< the play button, whose picture is the language's
    platform::Ref<platform::ParticleEffect> liziPs;    ///< idle sparkles, played once the tree is in
    platform::Ref<platform::ParticleEffect> specialLiziPs; ///< sparkles played with the intro
    platform::Ref<platform::ParticleEffect> AdsLizi;   ///< sparkles hidden while a dim panel is shown
    platform::Ref<platform::GameObject> lizi;          ///< sparkle object hidden while a dim panel is shown
    platform::Ref<platform::GameObject> dailybtnobj;   ///< the daily-challenge button
    platform::Ref<platform::GameObject> dailyBtn;      ///< the daily button popped in after the play button
    platform::Ref<platform::GameObject> Taskbtn;       ///< the quest button, English only
    std::vector<platform::Ref<platform::GameObject>> btnRt; ///< the side buttons, roles by index
    platform::Ref<platform::GameObject> daCanvas;      ///< the in-home daily canvas
    platform::Ref<platform::GameObject> daContro;      ///< the daily canvas's controller object
    platform::Ref<platform::GameObject> startCancvas;  ///< the normal home canvas
    platform::Ref<platform::GameObject> Dailyzhepanl;  ///< the daily canvas's dim panel
    platform::Ref<platform::GameObject> MiniGameIcon;  ///< the mini-game entry icon
    bool firstshowDcbtn = false;                       ///< the language refresh has run once on this screen

    /// Loads the chapter names of the current language and shows or hides the crossword button.
    void languageChange();
    /// The play button: the board at the current level, or the pack list when all are finished.
    void play();
    /// The level that `playNewLevel` makes current.
    static inline const std::string kNewLevelKey = "BeforeExtandMaxEnglishLevels_5_3";
    /// Makes the stored new-level mark the current level, then plays.
    void playNewLevel();
    /// The crossword button: the same in crossword mode.
    void playCross();
    /// Lets the held board load activate at once.
    void afterFadeAni();
    /// The start-up popup chain: the first step that opens a popup ends it; when none did and no popup is up, the hint discount's step passes the turn to `Discount_backevent`.
    void StartPopupChain();
    /// The chain's tail: the update reminder, else the weekend-quest introduction.
    void Discount_backevent();
    /// Shows the tree's progress in its stage and the stage's picture (nothing without the tree).
    void SunumRefresh();
    /// Whether the current language shows the crossword button (crossword levels at hand and more than nine normal levels finished).
    static bool crossShown();
    /// The word-list button: the curtain closes and "Vocabulary" loads behind it.
    void OnVocabularyBtnClick();
    /// The mini-game button: opens the chooser.
    void OnMiniGameBtnClick();
    /// The settings button: opens the settings popup.
    void settingbtn();
    /// The hidden test button: shows the mini-game icon and remembers it.
    void OnMiniGameTestBtnClick();
    /// Opens the in-home daily canvas over the home.
    void dailyCanvasTest();
    /// Leaves the daily canvas by loading the home again at once.
    void closedailyCanvasTest();
    /// The daily canvas's play button: today's puzzles, or back home once all three stars are won.
    void DailyPlayBtn();
    /// Pops the tree in 0.2 s later.
    void titleshow();
    /// A dim panel was shown or hidden: the sparkles hide under it.
    void zhenpset(bool shown);
    /// Shows the daily button where the daily challenge runs for this player.
    void ShareClass_dailyStateEvent();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<Theme_start>& b);

protected:
    /// Takes the dim panel, clears the level and mode flags, opens the curtain.
    void awake() override;
    /// Starts the held board load and the intro, listens to language changes, unlocks crossword mode.
    void start() override;
    /// The back key.
    void update() override;
    /// Stops listening.
    void onDestroy() override;
    /// Back in the app (not from the store page): the chain's tail may run again.
    void onApplicationPause(bool paused) override;

private:
    platform::Routine preload_();
    platform::Routine delayedIntro_();
    platform::Routine enterBoard_();
    void enter_(int mode);
    void treeshow_();
    void playBtnshow_();
    void otherBtnsAni_();
    void playIntroSparkles_();
    void showSideButtons_();
    void showPlaySprites_();
    platform::GameObject* sideButton_(int index) const;
    void loadChapterText_();
    static void unlockCross_();
    static bool dailyOffered_();

    bool entering_ = false; // a play button was pressed; a second tap does nothing
};

} // namespace wordwheel_front
