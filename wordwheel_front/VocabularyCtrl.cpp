#include "wordwheel_front/VocabularyCtrl.hpp"

namespace wordwheel_front {

void VocabularyCtrl::ListClear() {
    wordList.clear();
    lastWordIndexList.clear();
    loadedLevelIndex = 0;
}

} // namespace wordwheel_front
