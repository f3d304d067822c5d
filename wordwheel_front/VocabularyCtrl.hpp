#pragma once
// The word list of scene "Vocabulary": every distinct word of the normal levels the player has
// finished in the current language, three to a row, opened scrolled to its end (the newest
// words). Only a pool of buttons a few rows taller than the view exists; scrolling moves buttons
// from one end of the pool to the other and gives them new words. The collected words are kept
// for the life of the process and only extended by levels finished since the last visit; a
// language change (or a cloud restore) drops them, and so does a finished count that went back.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>
#include <unordered_set>
#include <vector>

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace wordwheel_front {

class WordBtn;

/// The cached word list, in one resettable block: empty at process start.
struct VocabularyState {
    /// Behind `VocabularyCtrl::wordList`.
    std::vector<std::string> wordList;
    /// Behind `VocabularyCtrl::lastWordIndexList`.
    std::vector<int> lastWordIndexList;
    /// Behind `VocabularyCtrl::loadedLevelIndex`.
    int loadedLevelIndex = 0;
    /// The words of `wordList`, so that "already collected" is one look-up, not a scan.
    std::unordered_set<std::string> collected;
};

/// The word-list screen.
class VocabularyCtrl : public platform::Component {
    static VocabularyState& state() { return platform::staticState<VocabularyState>(); }

public:
    /// The distinct collected words, in the order they were added.
    static inline std::vector<std::string>& wordList = state().wordList;
    /// Per finished level, the length of `wordList` just before its last word was considered (ascending).
    static inline std::vector<int>& lastWordIndexList = state().lastWordIndexList;
    /// Levels below this index are already in `wordList`.
    static inline int& loadedLevelIndex = state().loadedLevelIndex;

    /// The count the title measures the collection against.
    static constexpr int kWordGoal = 10000;
    /// The title's text key, also its text without a translation.
    static inline const std::string kTitleKey = "You have collected {0} / 10000 words";
    /// The letter-wheel home the back key leads to.
    static inline const std::string kHomeScene = "Start2";
    /// The pack list and the board the play button leads to.
    static inline const std::string kPackScene = "Page2", kBoardScene = "Game2";

    platform::Ref<platform::GameObject> viewport;      ///< the scroll view (carries the ScrollRect)
    platform::Ref<platform::GameObject> content;       ///< the scroll content (carries the grid layout)
    platform::TemplateRef wordBtnTemplate;             ///< the word-button template (carries WordBtn)
    platform::Ref<platform::Text> Title;               ///< the collected count
    std::vector<platform::Ref<WordBtn>> btnList;       ///< the pool of buttons
    int FixedCount = 3;                                ///< words per row
    int wordBtnCount = 0;                              ///< pool size
    int wordCount = 0;                                 ///< words in the list
    bool isSetPos = true;                              ///< true until the first scroll event
    platform::Vec2 startCell;                          ///< centre of the first cell (`start`, renamed: start() is the lifecycle step)
    float padding_Left = 0, padding_Right = 0, padding_Top = 0, padding_Bottom = 0; ///< the grid's paddings
    platform::Vec2 cellSize, spacing;                  ///< the grid's cell size and spacing
    float lasty = 0;                                   ///< content y at the last pool shift
    float celly = 0, cellx = 0;                        ///< cell height plus vertical spacing, width plus horizontal
    int btnIndex_tail = 0, btnIndex_head = 0;          ///< pool places of the bottom-most and top-most buttons
    int viewIndex_tail = 0, viewIndex_head = 0;        ///< grid cells just below and just above the pooled ones
    int wordIndex_tail = 0, wordIndex_head = 0;        ///< words just below and just above the pooled ones

    /// Drops the cache: both lists and the look-up emptied, `loadedLevelIndex` back to 0.
    static void ListClear();
    /// Adds the words of the levels finished since the last visit to the cache.
    static void collectWords();
    /// The words of level `level`: the ";" in its word line plus 1 (0 past the table).
    static int GetLevelWordCount(int level);

    /// Collects the words and writes the title.
    void SetWordIndex();
    /// Reads the grid's measures, switches the grid off and sizes the content to the list.
    void SetContentSize();
    /// Creates the pool and gives its buttons the last cells and words.
    void CreatRow();
    /// The anchored position of grid cell k.
    platform::Vec2 cellPosition(int k) const;
    /// The scroll view moved: shifts the pool by the rows passed.
    void OnValueChanged();
    /// Click sound, then the letter-wheel home behind the curtain.
    void OnBackBtnClick();
    /// Click sound, then the board, or the pack list when every level is finished, behind the curtain.
    void OnPlayBtnClick();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<VocabularyCtrl>& b);

protected:
    /// Opens the curtain and builds the list.
    void start() override;
    /// The back key.
    void update() override;
    /// Stops following the scroll view.
    void onDestroy() override;

private:
    void SetWordPos_();
    void SetWordText_();
    void UpdateBtnView_Up_();
    void UpdateBtnView_Down_();
    void place_(WordBtn& button, int cell, int word) const;
    void leave_(const std::string& scene);

    bool leaving_ = false; // a way out was taken; the buttons and the back key wait for the load
};

} // namespace wordwheel_front
