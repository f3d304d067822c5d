#pragma once
// The base of the three timed mini-game controllers: the state that the continue and result
// popups read (score, best score, play time, continues used), the one-second play clock that
// stops while the game is paused, the pause under an open popup and the stored keys and
// analytics index of each game. It also holds the rules every game follows alike: the score
// texts, the hearts, the game-over step (once per set of hearts), the continue's bookkeeping,
// the back key and the pause popup. The games build their boards on it.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace minigames {

/// Which mini-game a controller runs.
enum class MiniGameType { Swipe = 0, MoleAttack = 1, LetterSwap = 2 };

class MiniGameCtrl;

/// The game being played, in one resettable block.
struct MiniGameCtrlState {
    /// Behind `MiniGameCtrl::Running`.
    platform::Ref<MiniGameCtrl> running;
};

/// The mini-game controller base.
class MiniGameCtrl : public platform::Component {
public:
    /// Points per word.
    static constexpr int addScore = 10;
    /// Continues a game may have.
    static constexpr int kMaxContinues = 3;

    /// Which game; set by the game when it starts.
    MiniGameType Type = MiniGameType::Swipe;
    /// Points of this game: +10 per word.
    int score = 0;
    /// The stored best score, read when the game starts.
    int bestscore = 0;
    /// Seconds played while not paused.
    int Time = 0;
    /// Continues used so far, 0 to 3.
    int RewardNum = 0;
    /// The clock is paused.
    bool isPause = false;
    /// Shows "SCORE:{0}".
    platform::Ref<platform::Text> ScoreText;
    /// Shows "BestScore:{0}".
    platform::Ref<platform::Text> BestScoreText;
    /// The hearts; the game has as many as there are entries.
    std::vector<platform::Ref<platform::GameObject>> HeartArr;
    /// Index of the next heart to take away; 0 at the start and after a continue.
    int HeartIndex = 0;
    /// The first-play guide runs (the back key does nothing then).
    bool isGuide = false;
    /// The continue popup's template.
    platform::TemplateRef miniContinue;
    /// The result popup's template.
    platform::TemplateRef miniFinish;
    /// The pause popup's template.
    platform::TemplateRef miniGamePause;

    /// The game being played, or null.
    static MiniGameCtrl* Running();

    /// The continue after a rewarded video: one more continue used, every heart back, the
    /// game-over step armed again. Each game adds its own step after calling this.
    virtual void ReStart();
    /// Pauses the game while the shared dim panel is up (a popup is open) and resumes it after;
    /// here the clock, and each game adds its time bar.
    virtual void PopupShown(bool shown);
    /// The pause button: opens the pause popup.
    virtual void OnSettingBtnClick();
    /// The objects a finger touches, in order, to play one right answer now (a tap is one object,
    /// a drag runs across them); empty when none can be played now. Scripts play through it.
    virtual std::vector<platform::GameObject*> RightAnswerPath() const { return {}; }
    /// The objects a finger touches to play one wrong answer now; empty when none can be played.
    virtual std::vector<platform::GameObject*> WrongAnswerPath() const { return {}; }

    /// Hearts not taken yet.
    int HeartsLeft() const;
    /// Starts the play clock: one second of game time added each second while not paused.
    void TimeStart();
    /// Pauses the clock.
    void TimePause();
    /// Resumes the clock.
    void TimePlay();
    /// Leaves a game that has no word to play for the launch home (the word store logged why).
    void LeaveWithoutWords();

    /// The stored best-score key of a game ("SwipeBestScore" and so on).
    static std::string BestScoreKey(MiniGameType type);
    /// The stored key of a game's first-play guide ("SwipeGuide" and so on; absent until it ends).
    static std::string GuideKey(MiniGameType type);
    /// The game's number in the analytics reports: swipe 0, letter swap 1, mole attack 2.
    static int AnalyticsIndex(MiniGameType type);

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<MiniGameCtrl>& b);

protected:
    /// Follows the shared dim panel from the game's start on; a game that overrides start calls it.
    void start() override;
    /// Stops following the dim panel.
    void onDestroy() override;
    /// The back key; a game that has its own frame calls this first.
    void update() override;

    /// Begins a game of a type: reports its mode, reads its best score and shows both texts.
    void BeginScores(MiniGameType type);
    /// One word found: 10 more points, shown.
    void AddScore();
    /// Takes the next heart away; true when it was the last one.
    bool TakeHeart();
    /// Stores the score under the game's best-score key when it beats the best.
    void StoreBestScore() const;
    /// The game-over step, once per set of hearts: the best score, then the continue popup while
    /// a video is loaded and continues are left, else (with the report unless skipped) the
    /// finish report and the result popup.
    void GameOver(bool report = true);

private:
    static MiniGameCtrlState& state() { return platform::staticState<MiniGameCtrlState>(); }
    platform::Routine Tiktok();
    void BackKey();
    void SendFinishReport() const;
    void OpenResult();
    void ShowScore();

    bool overDone_ = false;
};

} // namespace minigames
