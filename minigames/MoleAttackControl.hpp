#pragma once
// The mole-attack game (scene "MoleAttack"): moles pop out of their holes, each holding up a word
// of one length, all spelled right but one. Hitting the misspelled one scores 10 and deals a new
// round; a wrong hit or a time bar that runs out costs a heart and deals one too. From the fifth
// right hit on a fifth mole joins and the words grow to 7 letters. A game lost on a wrong hit
// sends the finish report; one lost on the time bar does not.

#include "minigames/MiniGameCtrl.hpp"
#include "minigames/MoleCtrl.hpp"
#include "minigames/MoleGuide.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <vector>

namespace minigames {

/// The mole-attack game's controller.
class MoleAttackControl : public MiniGameCtrl {
public:
    /// The round's time bar.
    platform::Ref<platform::Image> TimeBar;
    /// The moles; the fifth is hidden until it joins.
    std::vector<platform::Ref<MoleCtrl>> MoleList;
    /// The misspelled word, shown in test mode only.
    platform::Ref<platform::Text> TestText;
    /// The first-play guide.
    platform::Ref<MoleGuide> Guide;
    /// Right hits in this game.
    int level = 0;

    /// A right hit on a mole: scores and deals the next round.
    void Correct(MoleCtrl& mole);
    /// A wrong hit on a mole: costs a heart and deals the next round, or ends the game.
    void Mistake(MoleCtrl& mole);
    /// Pauses the bar and the clock.
    void Pause();
    /// The continue after a rewarded video: full hearts, a new bar and a new round.
    void ReStart() override;
    /// Pauses the bar and the clock under a popup and resumes them after (not while the guide runs).
    void PopupShown(bool shown) override;
    /// The misspelled mole, once the round takes a hit.
    std::vector<platform::GameObject*> RightAnswerPath() const override;
    /// A mole with a listed word, once the round takes a hit and no guide runs.
    std::vector<platform::GameObject*> WrongAnswerPath() const override;

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<MoleAttackControl>& b);

protected:
    /// Starts the clock, the first bar and the first round, and the guide on a first play.
    void start() override;

private:
    platform::Routine correct_();
    platform::Routine mistake_();
    platform::Routine nextRound_(float dealDelay);
    bool WordInit();
    void TimeTurn();
    void holdOrTurn();
    void timeUp();
    void AddMole();
    void moveMole(int index, platform::Vec2 to);
    void endGuide();
    platform::GameObject* moleWhere(bool wrong) const;

    platform::TweenRef bar_;
};

} // namespace minigames
