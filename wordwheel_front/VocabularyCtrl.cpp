/*
 * Collects words into process-wide state and draws them with a recycled set of buttons. `start`
 * runs a chain whose order matters: `SetWordIndex` fills the cache and `wordCount`,
 * `SetContentSize` derives the cell measures and the pool size from it, and `CreatRow` builds and
 * fills the pool. From then on `OnValueChanged` turns scroll distance into whole rows and has the
 * two `UpdateBtnView_` methods carry buttons across, while the head and tail indices mark the
 * pool's edges. The back key and both buttons leave through `leave_`, which acts on the first
 * request alone.
 */
#include "wordwheel_front/VocabularyCtrl.hpp"

#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/GridLayoutGroup.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel_front/BackKeyGate.hpp"
#include "wordwheel_front/Seams.hpp"
#include "wordwheel_front/WordBtn.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wordwheel_front {

using core::ShareClass;

namespace {

/// How far below the list's end the content opens: the end of the list is then in view.
constexpr float kEndInView = 1080;
/// Rows the pool holds beyond those in view.
constexpr float kExtraRows = 5;

/// A level's words, split at ";"; none for a level the tables left empty.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    if (line.empty()) return words;
    std::size_t from = 0;
    for (std::size_t cut = line.find(';'); cut != std::string::npos; cut = line.find(';', from)) {
        words.push_back(line.substr(from, cut - from));
        from = cut + 1;
    }
    // The last word has no ";" behind it, so the loop leaves it over: "cat;dog" yields "cat" with
    // `from` at 4, and "dog" is added here.
    words.push_back(line.substr(from));
    return words;
}

bool isLastWord(int index) {
    // Binary search needs ascending order, which holds because `collectWords` records lengths of a
    // list that only grows between clears.
    return std::binary_search(VocabularyCtrl::lastWordIndexList.begin(), VocabularyCtrl::lastWordIndexList.end(), index);
}

/// One step of a pool place, wrapping at both ends.
int wrap(int place, int count) { return (place % count + count) % count; }

} // namespace

void VocabularyCtrl::bind(platform::TypeBuilder<VocabularyCtrl>& b) {
    b.field("viewport", &VocabularyCtrl::viewport)
        .field("content", &VocabularyCtrl::content)
        .field("wordBtnTemplate", &VocabularyCtrl::wordBtnTemplate)
        .field("Title", &VocabularyCtrl::Title)
        .field("FixedCount", &VocabularyCtrl::FixedCount)
        .method("OnValueChanged", &VocabularyCtrl::OnValueChanged)
        .method("OnBackBtnClick", &VocabularyCtrl::OnBackBtnClick)
        .method("OnPlayBtnClick", &VocabularyCtrl::OnPlayBtnClick);
}

void VocabularyCtrl::ListClear() {
    // All of these go together: words left in `collected` would be refused by the next collection
    // and stay out of `wordList`.
    wordList.clear();
    lastWordIndexList.clear();
    state().collected.clear();
    loadedLevelIndex = 0;
}

void VocabularyCtrl::collectWords() {
    // The home cleared the mode flags, so this is the normal mode's count.
    const int finished = platform::Prefs::getInt(ShareClass::FINISHNUM());
    if (loadedLevelIndex > finished) {
        platform::Log::info("word list: the finished count went back to " + std::to_string(finished) +
                            "; the list is collected anew");
        ListClear();
    }
    const std::vector<std::string>& lines = seam::ReadPuzzle_levelword();
    // A count past the table (levels it lost, or a table not loaded) collects what the table has.
    const int end = std::min(finished, int(lines.size()));
    auto& collected = state().collected;
    // Resumes at the mark of the last visit: with 12 levels loaded and 15 finished, the indices
    // 12, 13 and 14 are read.
    for (int level = loadedLevelIndex; level < end; ++level) {
        std::vector<std::string> words = splitWords(lines[std::size_t(level)]);
        seam::Generalfunction_cipaixu(words);
        for (std::size_t j = 0; j < words.size(); ++j) {
            // The index is taken before the insertion, so a new last word lands exactly on it:
            // with 5 words cached, a level of three new ones fills places 5, 6 and 7 and records
            // 7.
            if (j + 1 == words.size()) lastWordIndexList.push_back(int(wordList.size()));
            if (collected.insert(words[j]).second) wordList.push_back(words[j]);
        }
    }
    loadedLevelIndex = std::max(loadedLevelIndex, end);
}

int VocabularyCtrl::GetLevelWordCount(int level) {
    const std::vector<std::string>& lines = seam::ReadPuzzle_levelword();
    if (level < 0 || std::size_t(level) >= lines.size()) return 0;
    const std::string& line = lines[std::size_t(level)];
    return int(std::count(line.begin(), line.end(), ';')) + 1;
}

void VocabularyCtrl::start() {
    if (core::TransitionCtrl* curtain = core::TransitionCtrl::instance()) curtain->Separat();
    if (auto* scroll = viewport ? viewport->getComponent<platform::ScrollRect>() : nullptr)
        scroll->onValueChanged().add(this, [this](platform::Vec2) { OnValueChanged(); });
    if (!platform::Prefs::hasKey(ShareClass::FINISHNUM())) return; // nothing finished: the layout's title stays
    // `FixedCount` is a divisor in the size and cell arithmetic, so zero must not get past this
    // point.
    if (FixedCount < 1) {
        platform::Log::error("word list: " + std::to_string(FixedCount) + " words a row cannot be laid out; the list stays empty");
        return;
    }
    SetWordIndex();
    SetContentSize();
    CreatRow();
}

void VocabularyCtrl::onDestroy() {
    if (auto* scroll = viewport ? viewport->getComponent<platform::ScrollRect>() : nullptr) scroll->onValueChanged().remove(this);
}

void VocabularyCtrl::SetWordIndex() {
    collectWords();
    wordCount = int(wordList.size());
    viewIndex_tail = wordCount;
    const std::string title = core::LanguageService::Instance().GetStringByKey(kTitleKey, kTitleKey);
    // The cap applies to the shown number alone: 10250 words read as 10000, while `wordCount` and
    // the list keep them all.
    if (Title) Title->setText(platform::TextFormat::format(title, std::clamp(wordCount, 0, kWordGoal)));
}

void VocabularyCtrl::SetContentSize() {
    if (!content) {
        platform::Log::error("word list: the scene has no scroll content; no word is shown");
        return;
    }
    if (auto* grid = content->getComponent<platform::GridLayoutGroup>()) {
        const platform::RectOffset& padding = grid->padding();
        padding_Left = padding.left;
        padding_Right = padding.right;
        padding_Top = padding.top;
        padding_Bottom = padding.bottom;
        cellSize = grid->cellSize();
        spacing = grid->spacing();
        grid->setEnabled(false); // the buttons are placed by hand from now on
    } else {
        platform::Log::warning("word list: the content has no grid layout; its default cells are used");
        cellSize = {100, 100};
    }
    startCell = {cellSize.x / 2 + padding_Left, cellSize.y / 2 + padding_Top};
    celly = cellSize.y + spacing.y;
    cellx = cellSize.x + spacing.x;
    // Integer division counts the full rows, and the height below adds one for a partial last row:
    // 10 words at 3 a row give 3 + 1 = 4. One spacing comes off because no gap follows the last
    // row.
    const int rows = wordCount / FixedCount;
    content->transform().setSize({cellx * float(FixedCount) - spacing.x + padding_Left + padding_Right,
                                  padding_Top + padding_Bottom + celly * float(rows + 1) - spacing.y});
    content->transform().setAnchoredPosition({content->transform().anchoredPosition().x, celly * float(rows) - kEndInView});
    const float visible = viewport ? viewport->transform().size().y : 0;
    // With a view of 1000, no padding and `celly` 120 this is 8.33 + 5, rounded up to 14 rows, or
    // 42 buttons at 3 a row. The cap at `wordCount` below ensures that no button is without a
    // word.
    const int poolRows = int(std::ceil((visible - padding_Top - padding_Bottom) / celly + kExtraRows));
    wordBtnCount = std::min(wordCount, FixedCount * std::max(poolRows, 0));
}

platform::Vec2 VocabularyCtrl::cellPosition(int k) const {
    // Cells run left to right, then down, and y is negated because lower rows have smaller y. At 3
    // a row, cell 7 is column 1 of row 2.
    const int column = k % FixedCount, row = k / FixedCount;
    return {startCell.x + cellx * float(column), -(startCell.y + celly * float(row))};
}

void VocabularyCtrl::CreatRow() {
    btnList.clear();
    if (!wordBtnTemplate || !content) {
        platform::Log::error("word list: the scene has no word-button template; no word is shown");
        return;
    }
    for (int b = 0; b < wordBtnCount; ++b) {
        platform::GameObject* object = platform::instantiate(*wordBtnTemplate, content.get());
        WordBtn* button = object ? object->getComponent<WordBtn>() : nullptr;
        if (!button) {
            platform::Log::error("word list: the word-button template carries no WordBtn; no word is shown");
            btnList.clear();
            return;
        }
        object->transform().setLocalScale({1, 1, 1});
        btnList.emplace_back(button);
    }
    // Both steps walk the pool from the end of the list, so button b gets the cell and the word
    // `wordCount - 1 - b`, and place 0 is the bottom-most button.
    SetWordPos_();
    SetWordText_();
}

void VocabularyCtrl::SetWordPos_() {
    const int count = int(btnList.size());
    for (int b = 0; b < count; ++b) btnList[std::size_t(b)]->transform().setAnchoredPosition(cellPosition(wordCount - 1 - b));
    // For 100 words and 42 buttons the pool covers cells 99 down to 58, which makes 57 the next
    // free cell above.
    viewIndex_head = wordCount - 1 - count;
    btnIndex_tail = 0;
    btnIndex_head = count - 1;
}

void VocabularyCtrl::SetWordText_() {
    wordIndex_tail = wordCount;
    wordIndex_head = wordCount - 1;
    for (const platform::Ref<WordBtn>& ref : btnList) {
        WordBtn& button = *ref;
        if (isLastWord(wordIndex_head)) button.TurnRed();
        else button.TurnGreen();
        button.setWord(wordList[std::size_t(wordIndex_head)]);
        --wordIndex_head;
    }
}

void VocabularyCtrl::OnValueChanged() {
    if (btnList.empty() || !content || celly <= 0) return;
    const float y = content->transform().anchoredPosition().y;
    // The first event only sets the reference, two rows behind the current position, so buttons
    // start moving up once the list has scrolled back three rows. With `celly` 100 and y 1000,
    // `lasty` becomes 800, and the first shift comes at y 700.
    if (std::exchange(isSetPos, false)) {
        lasty = y - 2 * celly;
        return;
    }
    // The cast drops the fraction, and `lasty` moves by whole rows below, so the part of a row
    // left over counts towards the next event.
    const int rows = int((y - lasty) / celly);
    if (rows == 0) return;
    if (y - lasty > 0) {
        // Stops when no word is left below. `lasty` advances only for shifts carried out, so
        // scrolling on at the end does not move the reference.
        for (int k = 0; k < std::abs(rows) && wordIndex_tail < wordCount; ++k) {
            UpdateBtnView_Up_();
            lasty += celly;
        }
    } else {
        for (int k = 0; k < std::abs(rows) && wordIndex_head >= 0; ++k) {
            UpdateBtnView_Down_();
            lasty -= celly;
        }
    }
}

void VocabularyCtrl::place_(WordBtn& button, int cell, int word) const {
    // `cell` and `word` are the same number for both callers, since the view and word indices
    // start equal and step together. Changing one without the other would put words in the wrong
    // cells.
    button.transform().setAnchoredPosition(cellPosition(cell));
    button.setWord(wordList[std::size_t(word)]);
    button.setStyle(isLastWord(word));
}

void VocabularyCtrl::UpdateBtnView_Up_() {
    const int count = int(btnList.size());
    for (int n = 0; n < FixedCount && wordIndex_tail < wordCount; ++n) {
        // Takes the top-most button to the first cell below the pool. Places count from bottom to
        // top, so the moved button becomes the new tail: in a pool of 42, tail 0 wraps to 41 and
        // head 41 drops to 40.
        place_(*btnList[std::size_t(btnIndex_head)], viewIndex_tail, wordIndex_tail);
        ++wordIndex_tail;
        ++wordIndex_head;
        ++viewIndex_tail;
        ++viewIndex_head;
        btnIndex_tail = wrap(btnIndex_tail - 1, count);
        btnIndex_head = wrap(btnIndex_head - 1, count);
    }
}

void VocabularyCtrl::UpdateBtnView_Down_() {
    const int count = int(btnList.size());
    for (int n = 0; n < FixedCount && wordIndex_head >= 0; ++n) {
        // The mirror step: the bottom-most button goes above the pool and becomes the new head, so
        // tail 0 becomes 1 and head 41 wraps to 0. The loop may end mid-row once word 0 is placed.
        place_(*btnList[std::size_t(btnIndex_tail)], viewIndex_head, wordIndex_head);
        --wordIndex_tail;
        --wordIndex_head;
        --viewIndex_tail;
        --viewIndex_head;
        btnIndex_tail = wrap(btnIndex_tail + 1, count);
        btnIndex_head = wrap(btnIndex_head + 1, count);
    }
}

void VocabularyCtrl::update() {
    if (BackKeyGate::forScreen()) leave_(kHomeScene);
}

void VocabularyCtrl::OnBackBtnClick() {
    // Checked before the sound, so a tap during the scene change stays silent.
    if (leaving_) return;
    seam::PlaySound_playsound(0);
    leave_(kHomeScene);
}

void VocabularyCtrl::OnPlayBtnClick() {
    if (leaving_) return;
    seam::PlaySound_playsound(0);
    seam::ReadChapter_read();
    leave_(seam::Generalfunction_isfinishPlay() ? kPackScene : kBoardScene);
}

void VocabularyCtrl::leave_(const std::string& scene) {
    // Tests and sets the flag in one go. Nothing in this class resets it, so a back key and a
    // button press together start one scene change.
    if (std::exchange(leaving_, true)) return;
    core::TransitionCtrl::changeScene(scene);
}

} // namespace wordwheel_front
