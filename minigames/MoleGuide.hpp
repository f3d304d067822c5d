#pragma once
// The mole-attack game's first-play guide: an overlay that dims the board and lifts the mole with
// the misspelled word above it, whose hammer keeps swinging at it until the player hits it.

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

namespace minigames {

class MoleCtrl;

/// The guide overlay (this component's object).
class MoleGuide : public platform::Component {
public:
    /// Seconds before the guided mole's hammer starts to swing.
    static constexpr float kHammerDelay = 1;

    /// Where the guided mole came from.
    platform::Ref<platform::GameObject> oriParent;
    /// Its sibling index there.
    int oriSibling = 0;
    /// The guided mole.
    platform::Ref<MoleCtrl> Mole;

    /// Shows the overlay and lifts the mole above it; its hammer swings after a second.
    void Guide(MoleCtrl& mole);
    /// Puts the mole back where it was and hides the overlay.
    void Over();

private:
    platform::Routine swingLater();
};

} // namespace minigames
