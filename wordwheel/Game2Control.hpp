#pragma once
// The component of scene "Game2" that plays the normal chaptered levels on the themed board: it
// starts each level, writes the hint price, picks the letter-tool buttons by the player's test
// groups, opens the swipe tutorial on the first level and plays the keys' burst before success.

#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/Kthemes.hpp"
#include "wordwheel/gameCtroP.hpp"

#include <vector>

namespace wordwheel {

/// The themed controller's statics, in one resettable block.
struct Game2ControlState {
    int LevelTime = 0;
};

/// The themed normal-level board.
class Game2Control : public gameCtroP {
    static Game2ControlState& state() { return platform::staticState<Game2ControlState>(); }

public:
    /// The stored key that keeps `LevelTime` when the board is left.
    static inline const std::string kLevelTimeKey = "NewSkipTimeLevelRecordConnect";

    /// Overlay of the letter-count purchase button, shown while it is locked.
    platform::Ref<platform::GameObject> zheimobj;
    /// The letter-hint button used when letter counts are off; its child "zheim" is its lock.
    platform::Ref<platform::GameObject> mulhint_noLF;
    /// The price text of the letter-count purchase button.
    platform::Ref<platform::GameObject> keybuyTextobj;
    /// The price text of the letter-hint variant.
    platform::Ref<platform::GameObject> hintbuyTextobj;
    /// Shown in place of both tool buttons when neither tool is offered.
    platform::Ref<platform::GameObject> shangckeyobj;
    /// The look of the overlay on levels where the purchase can unlock.
    platform::SpriteRef buykeySpr;
    /// The letter-count price.
    platform::Ref<platform::Text> LetterFrequencyCoinText;
    /// The hint price.
    platform::Ref<platform::Text> HintPriceText;
    /// The timed skip button.
    platform::Ref<platform::GameObject> SkipLevelBtn;
    /// Seconds played on the current normal level (the active-time counter advances it).
    static inline int& LevelTime = state().LevelTime;
    /// Not used.
    platform::RoutineHandle routine;
    /// The level's keys as themed keys, taken at level end.
    std::vector<platform::Ref<Kthemes>> KthemesArray;

    /// Builds a level: words, cells, keys, layout, restore, tool buttons, first-level tutorial.
    void initGame() override;
    /// Writes the hint price label.
    void initHintPrice();
    /// The look of the letter-count purchase button (locked: flag).
    void buykeySet(bool flag) override;
    /// The keys burst and shrink, then success(false).
    void BeforSuccess() override;
    /// Lays the cells out again and gives the hint theme the new cell size.
    void relayout() override;

    /// Lists the fields and the operations reached by name.
    static void bind(platform::TypeBuilder<Game2Control>& t);

protected:
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void letterTools_();
};

} // namespace wordwheel
