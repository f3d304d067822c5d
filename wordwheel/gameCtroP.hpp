#pragma once
// The board controller of the normal chaptered levels: which level is played, its words, answer
// cells and wheel keys, the star word, the saving and restoring of a half-played level, the
// tutorials and offers at level start, and what happens when a level is solved or skipped.

#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "wordwheel/GameScene.hpp"

#include <string>
#include <vector>

namespace wordwheel {

/// The normal-level board.
class gameCtroP : public GameScene {
public:
    /// The stored key of the skip offer's wrong-attempt counter.
    static inline const std::string kSkipCountKey = "skiplevelnum4_4";
    /// The stored key present once the swipe tutorial has run.
    static inline const std::string kSwipeTutorialKey = "huaciyd";
    /// The launch screen the board goes back to when the lists hold no level left to play.
    static inline const std::string kLaunchScene = "Start";
    /// The stored level index on which the letter counts were bought.
    static inline const std::string kCountsBoughtKey = "buykeynumlevel4_6";
    /// The stored level index from which the letter-count button unlocks (set by its guide).
    static inline const std::string kCountsUnlockKey = "buykeyyd4_6";
    /// The last level index on which the letter-count button stays locked.
    static constexpr int kLastLockedLevel = 15;

    /// The coin creature's template.
    platform::TemplateRef frogorUfo;
    /// Paid hints taken on this level.
    int usehint = 0;
    /// The weekend banner's template.
    static inline const std::string kWeekBannerTemplate = "weekGame";
    /// The weekend banner, once the quest step made it.
    platform::Ref<platform::GameObject> week;
    /// The letters that get a key, one entry per key, in wheel-letter order.
    std::vector<std::string> keylist4_6;

    /// Switches off outside the normal mode, else becomes the running board and picks the level.
    void wakeinit() override;
    /// Moves from a level the lists lack (refused or missing) to the next one they have; false
    /// (logged, the board going back to the launch screen) when none is left.
    bool playableLevel();
    /// Reads the level's words and builds its answer cells.
    void initguanword();
    /// Builds the wheel keys on a circle of radius R.
    void keyReady(int R);
    /// Chooses the wheel letters that get a key.
    void pandkey();
    /// Finishes the set-up: layout, star word, restore, tutorials.
    void GameReady();
    /// Restores the stored progress of the current level (another level's is cleared).
    void initvf();
    /// Stores the progress; on a solved level moves the current level on.
    void jiluJINdu() override;
    /// The reminder notification's word: the first word not yet shown.
    void GenxingTuisWord();
    /// Places the coin creature and starts the first applicable tutorial or offer.
    void initGtj();
    /// The level's quest step (English only): claimable level quests light the quest button; the weekend banner is made, slid in or removed.
    void initQuest();
    /// Registers this scene's popup templates with the template loader.
    void preLoadtanchuang();
    /// First step of word n's fill: ends the swipe tutorial, updates the reminder and the counts.
    void setbeforSetValue(int n) override;
    /// Level solved (skip: it was skipped): bookkeeping, reports, then interstitial and popup.
    void success(bool skip) override;
    /// Opens the level-complete popup.
    void ADfinish() override;
    /// The paid skip: the level counts as solved and the next one is built at once.
    void skiplevel() override;
    /// The test "next" button: skips when every word can be spelled from the wheel.
    void nextbtn() override;
    /// A paid hint was taken: reported and counted.
    void hintreport(int i, int j, int length) override;
    /// The remaining counts; the counts bought on this very level show again, any other level's are forgotten.
    void initkeySyNum() override;
    /// The letter-count button: the guide's free display while it runs, else the purchase.
    void buykeybtn() override;
    /// Stores the level on which the counts were bought.
    void buykeySuccess() override;
    /// The counts have flown in: they show, the button locks.
    void afterbuyKey() override;
    /// Switches the counts on or off (btnflag: with the badges' pop) and locks the button accordingly.
    void keybuySet(bool flag, bool btnflag);
    /// The look of the letter-count purchase button (locked: flag); nothing on this board.
    virtual void buykeySet(bool flag);
    /// Lays the cells out again for the answer area; letters, states and keys stay as they are.
    void relayout() override;

    /// Lists the fields and the operations reached by name.
    static void bind(platform::TypeBuilder<gameCtroP>& t);

private:
    platform::Routine reveal_();
    platform::Routine seconds_();
    platform::Routine makeWeekBanner_();
    void buildCells_(const std::vector<std::string>& words);
    void passOver_(int from, int to);
    void leaveWithoutLevels_(int from);

    platform::RoutineHandle reveal_handle_;
    bool weekBannerPending_ = false;
};

} // namespace wordwheel
