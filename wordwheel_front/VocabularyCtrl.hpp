#pragma once
// The word-list screen of scene "Vocabulary". What exists so far is its process-wide cache of the
// collected words, which the language switch drops so that the next visit rebuilds the list for
// the new language.

#include "platform/engine/Statics.hpp"

#include <string>
#include <vector>

namespace wordwheel_front {

/// The cached word list, in one resettable block: empty at process start.
struct VocabularyState {
    /// Behind `VocabularyCtrl::wordList`.
    std::vector<std::string> wordList;
    /// Behind `VocabularyCtrl::lastWordIndexList`.
    std::vector<int> lastWordIndexList;
    /// Behind `VocabularyCtrl::loadedLevelIndex`.
    int loadedLevelIndex = 0;
};

/// The word-list screen's cache of collected words, kept for the life of the process.
class VocabularyCtrl {
    static VocabularyState& state() { return platform::staticState<VocabularyState>(); }

public:
    /// The distinct collected words, in the order they were added.
    static inline std::vector<std::string>& wordList = state().wordList;
    /// Per finished level, the length of `wordList` just before its last word was considered.
    static inline std::vector<int>& lastWordIndexList = state().lastWordIndexList;
    /// Levels below this index are already in `wordList`.
    static inline int& loadedLevelIndex = state().loadedLevelIndex;

    /// Drops the cache: both lists emptied, `loadedLevelIndex` back to 0.
    static void ListClear();
};

} // namespace wordwheel_front
