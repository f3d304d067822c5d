#pragma once
// The base of the three timed mini-game controllers: the state that the continue and result
// popups read (score, best score, play time, continues used), the one-second play clock that
// stops while the game is paused, the pause under an open popup and the stored keys and
// analytics index of each game. The games build their boards on it.

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

#include <string>

namespace minigames {

/// Which mini-game a controller runs.
enum class MiniGameType { Swipe = 0, MoleAttack = 1, LetterSwap = 2 };

/// The mini-game controller base.
class MiniGameCtrl : public platform::Component {
public:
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

    /// The game's continue after a rewarded video (each game overrides it; nothing here).
    virtual void ReStart() {}
    /// Pauses the game while the shared dim panel is up (a popup is open) and resumes it after;
    /// here the clock, and each game adds its time bar.
    virtual void PopupShown(bool shown);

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

protected:
    /// Follows the shared dim panel from the game's start on; a game that overrides start calls it.
    void start() override;
    /// Stops following the dim panel.
    void onDestroy() override;

private:
    platform::Routine Tiktok();
};

} // namespace minigames
