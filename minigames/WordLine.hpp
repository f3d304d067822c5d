#pragma once
// One row of seven swipe keys hiding a word among random letters. It keeps the keys a drag has
// selected and judges them, read either way, against the whole word list.

#include "minigames/SwipeKeyBtn.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace minigames {

/// The rows' shared counter, in one resettable block.
struct WordLineState {
    /// Behind `WordLine::indexBase`.
    int indexBase = 0;
};

/// A row of the swipe game.
class WordLine : public platform::Component {
    static WordLineState& state() { return platform::staticState<WordLineState>(); }

public:
    /// Keys per row.
    static constexpr int LetterCount = 7;
    /// The next row number to hand out.
    static inline int& indexBase = state().indexBase;

    /// The keys from left to right.
    std::vector<platform::Ref<SwipeKeyBtn>> WordKeyList;
    /// The hidden word, shown in test mode only.
    platform::Ref<platform::Text> test;
    /// The keys selected so far, in order.
    std::vector<platform::Ref<SwipeKeyBtn>> PitchKeyList;
    /// Their letters, in the same order.
    std::string pitchWord;
    /// A drag started on this row.
    bool Press = false;
    /// The row number.
    int index = 0;
    /// The row refuses presses.
    bool isLock = false;

    /// The hidden word.
    const std::string& Word() const { return word_; }
    /// The column the hidden word starts in.
    int WordStart() const { return start_; }
    /// The start column of a word: drawn from 0 to 6 - length (the last start is never drawn), or the middle with center.
    static int StartColumn(int length, bool center);

    /// Hides a word among random letters, at a random start or centred.
    void Init(const std::string& word, bool center);
    /// Refuses presses.
    void Lock() { isLock = true; }
    /// Takes presses again.
    void Unlock() { isLock = false; }
    /// Selects a key of this row unless it is selected already.
    void PitchOne(SwipeKeyBtn& key);
    /// Drops a key from the selection.
    void Undo(SwipeKeyBtn& key);
    /// Empties the selection without a verdict.
    void ClearPitch();
    /// Judges the selection, read either way, and empties it; true when it is a word.
    bool Judge();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<WordLine>& b);

protected:
    /// Takes the next row number.
    void start() override;

private:
    bool contains(const SwipeKeyBtn& key) const;
    void accept();
    void refuse();

    std::string word_;
    int start_ = 0;
};

} // namespace minigames
