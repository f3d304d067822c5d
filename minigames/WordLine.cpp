/*
 * Deals a word into a row and follows one selection from first key to verdict. Init spreads the
 * letters over the keys, then PitchOne and Undo keep PitchKeyList and pitchWord in step, one
 * letter per key. Judge looks the letters up, lets accept or refuse animate the selected keys, and
 * empties the selection. The first accepted word also ends the guide.
 */
#include "minigames/WordLine.hpp"

#include "core/ShareClass.hpp"
#include "minigames/DataManager.hpp"
#include "minigames/MiniGameCtrl.hpp"
#include "minigames/Seams.hpp"
#include "minigames/SwipeControl.hpp"
#include "platform/engine/Random.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"

#include <algorithm>
#include <cctype>

namespace minigames {
namespace {

/// The sound of an accepted word.
constexpr int kRightSound = 5;
/// The sound of a refused word.
constexpr int kWrongSound = 7;

// The cast matters because toupper is undefined for negative char values.
std::string upper(std::string word) {
    for (char& c : word) c = char(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

// The upper bound is exclusive: 0 to 25 gives A to Z.
std::string randomLetter() { return std::string(1, char('A' + platform::Random::range(0, 26))); }

} // namespace

// Rows are numbered in the order they start, from the shared counter.
void WordLine::start() { index = indexBase++; }

// A centred five-letter word starts at (7 - 5) / 2 = 1 and fills columns 1 to 5. A random
// four-letter word starts at 0, 1 or 2. For seven letters the max keeps the range at one value, so
// the start is 0.
int WordLine::StartColumn(int length, bool center) {
    if (center) return (LetterCount - length) / 2;
    // The draw leaves out the last possible start: a word never ends in the last column unless
    // it fills the row.
    return platform::Random::range(0, std::max(1, LetterCount - length));
}

void WordLine::Init(const std::string& word, bool center) {
    word_ = upper(word);
    Press = false;
    if (platform::Text* shown = test.get()) {
        shown->gameObject().setActive(core::ShareClass::TestMode);
        shown->setText(word_);
    }
    // A word longer than the row shows only its first seven letters, though word_ keeps it whole.
    // An empty word gives a row of random letters.
    const int length = std::min<int>(int(word_.size()), LetterCount);
    start_ = StartColumn(length, center);
    for (int column = 0; column < int(WordKeyList.size()); ++column) {
        SwipeKeyBtn* key = WordKeyList[std::size_t(column)].get();
        if (!key) continue;
        const bool inWord = column >= start_ && column < start_ + length;
        key->Init(inWord ? std::string(1, word_[std::size_t(column - start_)]) : randomLetter(), column);
    }
}

bool WordLine::contains(const SwipeKeyBtn& key) const {
    return std::any_of(PitchKeyList.begin(), PitchKeyList.end(), [&key](const auto& k) { return k.get() == &key; });
}

// Ignores keys already selected and keys of another row, so a drag that strays cannot mix rows.
void WordLine::PitchOne(SwipeKeyBtn& key) {
    if (contains(key) || key.wordLine.get() != this) return;
    PitchKeyList.emplace_back(&key);
    pitchWord += key.Key;
    key.ChangeState(true);
}

// Expects the most recently selected key: the key is removed wherever it stands in the list, but
// the letter removed is the last one.
void WordLine::Undo(SwipeKeyBtn& key) {
    if (!contains(key)) return;
    std::erase_if(PitchKeyList, [&key](const auto& k) { return k.get() == &key; });
    if (!pitchWord.empty()) pitchWord.pop_back();
    key.ChangeState(false);
}

// Leaves the keys' leaves as they are; refuse shrinks them itself before this runs.
void WordLine::ClearPitch() {
    PitchKeyList.clear();
    pitchWord.clear();
}

// An empty selection is refused. Dragging right to left over HELLO collects OLLEH, which is
// accepted through its reversed form.
bool WordLine::Judge() {
    std::string reversed(pitchWord.rbegin(), pitchWord.rend());
    const bool accepted = !pitchWord.empty() && (DataManager::IsWord(pitchWord) || DataManager::IsWord(reversed));
    if (accepted) accept();
    else refuse();
    // Cleared only now, because accept and refuse both walk PitchKeyList.
    ClearPitch();
    return accepted;
}

void WordLine::accept() {
    seam::PlaySound_playsound(kRightSound);
    for (const auto& k : PitchKeyList)
        if (SwipeKeyBtn* key = k.get()) key->Vanish();
    // The stored key marks the guide as done: the first accepted word ends the guide and writes
    // it, and later words return early.
    const std::string guideKey = MiniGameCtrl::GuideKey(MiniGameType::Swipe);
    if (platform::Prefs::hasKey(guideKey)) return;
    if (SwipeControl* game = SwipeControl::Instance()) game->GuideOver();
    platform::Prefs::setInt(guideKey, 1);
}

void WordLine::refuse() {
    seam::PlaySound_playsound(kWrongSound);
    for (const auto& k : PitchKeyList) {
        SwipeKeyBtn* key = k.get();
        if (!key) continue;
        key->ChangeState(false);
        if (platform::Image* letter = key->image.get()) platform::Tweens::complete(letter);
        key->DOColorRed();
    }
}

void WordLine::bind(platform::TypeBuilder<WordLine>& b) {
    b.field("WordKeyList", &WordLine::WordKeyList).field("test", &WordLine::test);
}

} // namespace minigames
