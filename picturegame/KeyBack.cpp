/*
 * Sets up a key's plate from the key index alone, using one tall-screen test for both scale and
 * position so that the plate stays aligned with its key.
 */
#include "picturegame/KeyBack.hpp"

#include "picturegame/BoardLayout.hpp"

#include <string>

namespace picturegame {

void KeyBack::bind(platform::TypeBuilder<KeyBack>&) {}

void KeyBack::Initial(int keyIndex) {
    index = keyIndex;
    gameObject().setName("back-" + std::to_string(keyIndex));
    const bool tall = BoardLayout::screenIsTall();
    const float scale = BoardLayout::keyBackScale(tall);
    transform().setLocalPosition(BoardLayout::keyPosition(keyIndex, tall));
    transform().setLocalScale({scale, scale, scale});
    transform().setSize(BoardLayout::kKeyBackSize);
}

} // namespace picturegame
