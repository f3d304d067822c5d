/*
 * Lends a mole to the overlay and later returns it to the parent and sibling place noted before
 * the move.
 */
#include "minigames/MoleGuide.hpp"

#include "minigames/MoleCtrl.hpp"

namespace minigames {

void MoleGuide::Guide(MoleCtrl& mole) {
    Mole = &mole;
    gameObject().setActive(true);
    platform::GameObject& moved = mole.gameObject();
    oriParent = moved.parent();
    oriSibling = moved.siblingIndex();
    moved.setParent(&gameObject(), true);
    startRoutine(swingLater());
}

platform::Routine MoleGuide::swingLater() {
    co_await platform::waitSeconds(kHammerDelay);
    // Over clears the mole, so a hit within the first second leaves nothing to swing.
    if (MoleCtrl* mole = Mole.get()) mole->HammerAnimForGuide();
}

void MoleGuide::Over() {
    if (MoleCtrl* mole = Mole.get()) {
        mole->gameObject().setParent(oriParent.get(), true);
        mole->gameObject().setSiblingIndex(oriSibling);
    }
    Mole = nullptr;
    gameObject().setActive(false);
}

} // namespace minigames
