/*
 * Turns the puzzle being played into a picture and passes it to the share sheet. askAction
 * collects the wheel letters of the current level and the cells of the running board, creates a
 * builder sized for them, and lets build fill and save it. The saved path decides whether anything
 * is shared. The grid follows Column, so setColumn has to run after awake and before the share
 * button is used.
 */
#include "wordwheel/AskFrends.hpp"

#include "core/LanguageService.hpp"
#include "core/MissingService.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/Unicode.hpp"
#include "services/StasticsReporter.hpp"
#include "services/testEvent.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/ValueParent.hpp"

#include <algorithm>

namespace wordwheel {
namespace {

using services::testEvent;

// Joins the numbers with commas and no spaces for the event texts, so {2, 0, 3} becomes "2,0,3".
std::string joined(std::initializer_list<int> values) {
    std::string text;
    for (const int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

/// The current level's wheel letters, none when the level lists do not hold it.
std::vector<std::string> wheelLetters() {
    // The level number indexes the list directly, from 0. Outside the list the picture is still
    // made, but without wheel letters.
    const int guan = core::ShareClass::guan;
    if (guan < 0 || guan >= int(ReadPuzzle::levelletter.size())) {
        platform::Log::warning("ask friends: no wheel letters for level " + std::to_string(guan));
        return {};
    }
    return platform::Unicode::letters(ReadPuzzle::levelletter[std::size_t(guan)]);
}

/// The running board's words as the picture shows them.
std::vector<AskFrends::Word> boardWords() {
    std::vector<AskFrends::Word> words;
    GameScene* board = GameScene::single.get();
    if (!board) return words;
    // Null cells are skipped, so later letters move up, while a word left without cells is still
    // added and keeps its place in the grid. A star counts only while its object is active in the
    // hierarchy.
    for (const auto& cells : board->valuearr) {
        AskFrends::Word word;
        for (const ValueParent* cell : cells) {
            if (!cell) continue;
            const bool star = cell->xingpanl && cell->xingpanl->activeInHierarchy();
            word.push_back({cell->value, cell->Vtype != 0, star});
        }
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace

void AskFrends::bind(platform::TypeBuilder<AskFrends>& t) { t.field("Column", &AskFrends::Column); }

// The component that wakes last takes over as the one setColumn reaches.
void AskFrends::awake() { Single = this; }

void AskFrends::setColumn(int columns) {
    if (AskFrends* share = Single.get()) share->Column = std::max(columns, 1);
    else core::reportMissingService("AskFrends", "the share image's column count");
}

// Adding c - 1 before dividing rounds up: 7 words in 3 columns need 9 / 3 = 3 rows. No words give
// 0 rows.
int AskFrends::rowsFor(int words, int columns) {
    const int c = std::max(columns, 1);
    return (std::max(words, 0) + c - 1) / c;
}

// At least one row keeps the division valid. With 7 words in 3 columns, word 4 lands in column 1,
// row 1. Filling by column can leave the last ones empty: 4 words in 3 columns make 2 rows and use
// just two columns.
AskFrends::Place AskFrends::place(int i, int words, int columns) {
    const int rows = std::max(rowsFor(words, columns), 1);
    const int column = i / rows;
    return {column, i - column * rows};
}

std::string AskFrends::build(platform::ShareImageBuilder& builder, const std::vector<std::string>& letters,
                             const std::vector<Word>& words, int columns, const std::string& pictureText,
                             const std::string& playText) {
    // Holds the key places not yet taken. Drawing a position in this list and erasing it gives
    // each letter its own place: after 1 is taken from {0, 1, 2}, position 1 means place 2.
    std::vector<int> free(letters.size());
    for (std::size_t i = 0; i < free.size(); ++i) free[i] = int(i);
    for (const std::string& letter : letters) {
        const std::size_t pick = std::size_t(platform::Random::range(0, int(free.size())));
        builder.setKeyChar(free[pick], letter);
        testEvent::Gaevent("setKeyChar:" + std::to_string(free[pick]) + "," + letter);
        free.erase(free.begin() + std::ptrdiff_t(pick));
    }
    const int count = int(words.size());
    for (int i = 0; i < count; ++i) {
        const Place at = place(i, count, columns);
        const Word& word = words[std::size_t(i)];
        // The word is announced with its column and length before its cells are set.
        builder.addWord(at.column, int(word.size()));
        testEvent::Gaevent("addWord:" + joined({at.column, int(word.size())}));
        for (int j = 0; j < int(word.size()); ++j) {
            const Cell& cell = word[std::size_t(j)];
            // A shown letter wins over a star, and a cell with neither gets no call at all.
            if (cell.shown) {
                builder.setTableItem(at.column, at.row, j, cell.letter);
                testEvent::Gaevent("setTableItem:" + joined({at.column, at.row, j}) + "," + cell.letter);
            } else if (cell.star) {
                builder.setTableItemSpecial(at.column, at.row, j);
                testEvent::Gaevent("setTableItemSpecial:" + joined({at.column, at.row, j}));
            }
        }
    }
    return builder.saveAsExternalFiles(kFileName, pictureText, playText);
}

void AskFrends::askAction(int theme) {
    seam::playsound(0);
    services::StasticsReporter::reportAskFriendsTimes();
    const std::vector<std::string> letters = wheelLetters();
    // Column can also be set from files, so it is raised to at least 1 here; rowsFor applies the
    // same limit inside build.
    const std::unique_ptr<platform::ShareImageBuilder> builder =
        platform::Device::shareImages().create(theme, std::max(Column, 1), int(letters.size()));
    testEvent::Gaevent("buildder:" + joined({Column, int(letters.size())}));
    testEvent::Gaevent("askfrend diaoyong");
    // Without this object both the picture's text and the shared text are empty, and sharing goes
    // on.
    const core::NewCelue* celue = core::NewCelue::single;
    const std::string pictureText = celue ? celue->getAskFrendImcontent() : std::string();
    const std::string playText = core::LanguageService::Instance().GetStringByKey(kPlayTextKey, "");
    const std::string path = build(*builder, letters, boardWords(), Column, pictureText, playText);
    // An empty path means that nothing was saved, so the share sheet is not opened. The events
    // above have been sent by then.
    if (path.empty()) {
        platform::Log::warning("ask friends: the picture was not saved; nothing is shared");
        return;
    }
    core::ShareClass::ShareImage(path, kShareTitle, celue ? celue->getAskFrendcontent() : std::string());
}

} // namespace wordwheel
