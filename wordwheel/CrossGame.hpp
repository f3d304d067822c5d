#pragma once
// The crossword board of scene "Game2": the level words laid out as a crossword grid whose words
// share the cells where they cross, so that finding one word shows letters of the words crossing
// it and a word whose letters all show counts as found. It stays on only in crossword mode; the
// wheel, the word check, the hints and the level-complete popup are the board base's. Progress
// lives in the crossword tables of the per-language keys, apart from the normal levels.

#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Kthemes.hpp"

#include <string>
#include <vector>

namespace wordwheel {

/// The crossword clock, in one resettable block: 0 at process start.
struct CrossGameState {
    /// Behind `CrossGame::LevelTime`.
    int LevelTime = 0;
};

/// The crossword-mode board.
class CrossGame : public GameScene {
    static CrossGameState& state() { return platform::staticState<CrossGameState>(); }

public:
    /// Where the clock is stored when the board goes: the time already spent on the level.
    static inline const std::string kSkipTimeKey = "NewSkipTimeLevelRecordCross";
    /// The stored letter-count price; 0 switches the letter counts off.
    static inline const std::string kLetterCountPriceKey = "letterfrequency5_2";
    /// The stored letter-count guide state; -1 once the guide is finished.
    static inline const std::string kCountsGuideKey = "buykeyyd4_6";
    /// The radius of the wheel's key circle.
    static constexpr int kWheelRadius = 240;

    /// Cover over the letter-count button.
    platform::Ref<platform::GameObject> zheimobj;
    /// The crossword title, shown when set.
    platform::Ref<platform::GameObject> corssTitleObj;
    /// The cover's look while the letter counts can be bought.
    platform::SpriteRef buykeySpr;
    /// The cover's look while the letter counts are switched off.
    platform::SpriteRef buyKeylockSpr;
    /// The letter-count button's look while the letter counts are switched off.
    platform::SpriteRef LFdeng;
    /// The letter-count price label.
    platform::Ref<platform::Text> LetterFrequencyCoinText;
    /// The hint price label.
    platform::Ref<platform::Text> HintPriceText;
    /// The timed skip button.
    platform::Ref<platform::GameObject> SkipLevelBtn;
    /// Seconds spent on the current crossword level (the active-time counter advances it).
    static inline int& LevelTime = state().LevelTime;
    /// The running skip-button wait.
    platform::RoutineHandle routine;
    /// Every cell of every word (a crossing cell twice), in grid order once sorted.
    std::vector<ValueParent*> lvp;
    /// The grid's cells by [column][row], null where the grid has none.
    std::vector<std::vector<ValueParent*>> tempVp;
    /// The distinct cell x positions, left to right.
    std::vector<float> PositionXList;
    /// The distinct cell y positions, top to bottom.
    std::vector<float> PositionYList;
    /// The wheel keys when the level ends.
    std::vector<platform::Ref<Kthemes>> KthemesArray;

    /// Seconds between two diagonals of the pop-in wave on a grid whose larger side is n.
    static float waveStep(int n);

    /// Switches off outside crossword mode; else becomes the running board and picks the level.
    void wakeinit() override;
    /// Words whose every cell shows a letter through the words crossing them count as found.
    void valueArrf() override;
    /// The keys burst and shrink, then success(false).
    void BeforSuccess() override;
    /// Level solved (skip: it was skipped): the crossword counts, then interstitial and popup.
    void success(bool skip) override;
    /// The paid skip: the level counts as solved and the next one is built (the home after the last).
    void skiplevel() override;
    /// Opens the level-complete popup.
    void ADfinish() override;
    /// Builds the level `guan` of `ShareClass`: grid, wave, prices, skip button, wheel, restore.
    void initGame() override;
    /// Stores the level's progress; a solved level's is deleted.
    void jiluJINdu() override;
    /// The test "next" button: skips when every word can be spelled from the wheel.
    void nextbtn() override;
    /// The remaining counts; they start hidden on every level.
    void initkeySyNum() override;
    /// The letter-count button: locked, then the base purchase.
    void buykeybtn() override;
    /// The counts have flown in: they show, the button locks.
    void afterbuyKey() override;

    /// The title and the grid of level `guan`, its special word, its order and its wave.
    void initguanword();
    /// The hint price label: what a tap on the hint charges.
    void initHintPrice();
    /// Hides the skip button; on the frontier level with a timed skip, shows it once its time is up.
    void InitSkipLevel();
    /// The wheel: the level's letters on a circle of radius R, the bonus words, the bonus panel.
    void keyReady(int R);
    /// The level's last steps: nudge counters, special word, restore, swipe line.
    void GameReay();
    /// Sorts the grid's cells into columns and rows (`tempVp`).
    void sortVakueKeys();
    /// Restores a half-played level of the same level index, then makes it the current level.
    void initvf();
    /// Switches the counts on or off (btnflag: with the badges' pop) and locks the button accordingly.
    void keybuySet(bool flag, bool btnflag);
    /// The cover and price of the letter-count button (locked: flag).
    void buykeySet(bool flag);

    /// Lists the fields and the operations reached by name.
    static void bind(platform::TypeBuilder<CrossGame>& t);

protected:
    void start() override;
    void onDestroy() override;

private:
    bool playableLevel_();
    void letterCountLook_();
    platform::Routine showCrossValueKeys_();
    platform::Routine showSkipLevelBtn_(float wait);

    platform::RoutineHandle wave_;
};

} // namespace wordwheel
