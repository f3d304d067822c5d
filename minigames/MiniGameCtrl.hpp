#pragma once
// The base of the three timed mini-game controllers. What exists so far is the state that the
// continue and result popups read (score, best score, play time, continues used) and the continue
// step they call; the games themselves come later.

#include "platform/engine/Component.hpp"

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
};

} // namespace minigames
