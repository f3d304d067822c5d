#pragma once
// The crossword board of scene "Game2". What exists so far is its level clock: the active-time
// counter adds a second to it every second, the level-complete popup and the language switch set
// it back to 0, and the board stores it when it goes so that the next level start knows how long
// the player has already spent on the level (the skip button waits for that).

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"

#include <string>

namespace wordwheel_front {

/// The crossword clock, in one resettable block: 0 at process start.
struct CrossGameState {
    /// Behind `CrossGame::LevelTime`.
    int LevelTime = 0;
};

/// The crossword board (its board base comes later): the level clock and its storing.
class CrossGame : public platform::Component {
    static CrossGameState& state() { return platform::staticState<CrossGameState>(); }

public:
    /// Seconds spent on the current crossword level.
    static inline int& LevelTime = state().LevelTime;
    /// Where the clock is stored when the board goes: the time already spent on the level.
    static inline const std::string kSkipTimeKey = "NewSkipTimeLevelRecordCross";

protected:
    /// Stores `LevelTime` under "NewSkipTimeLevelRecordCross".
    void onDestroy() override;
};

} // namespace wordwheel_front
