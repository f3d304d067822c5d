/*
 * Names a plate after its slot and places it in the phrase's layout, with the pitch widened by 5
 * across and 8 down on a tall screen.
 */
#include "picturegame/ValueBack.hpp"

#include "picturegame/BoardLayout.hpp"

namespace picturegame {

void ValueBack::bind(platform::TypeBuilder<ValueBack>&) {}

void ValueBack::Initial(int i, const std::vector<std::string>& phase) {
    index = i;
    gameObject().setName("back-" + std::to_string(i));
    const bool tall = BoardLayout::screenIsTall();
    const float xp = BoardLayout::kSlotPitchX + (tall ? 5.0f : 0.0f);
    const float yp = BoardLayout::kSlotPitchY + (tall ? 8.0f : 0.0f);
    transform().setLocalPosition(BoardLayout::slotPosition(i, phase, xp, yp));
}

} // namespace picturegame
