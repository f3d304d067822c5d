/*
 * Lays out a level's answer cells and letter wheel once, in start, from pooled pieces, and
 * afterwards watches for the end of a press. start chooses the level, prepares its words, then
 * fills the cells before the keys. While the component lives, the shared preview hook in the seams
 * leads to its own strip; onDestroy puts the earlier hook back.
 */
#include "wordwheel/BoardPieces.hpp"

#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/input/Input.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/TextLines.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/valueKeyarry.hpp"
#include "wordwheel/xsTextP.hpp"

#include <algorithm>
#include <utility>

namespace wordwheel {

void BoardPieces::bind(platform::TypeBuilder<BoardPieces>& t) {
    t.field("level", &BoardPieces::level)
        .field("wheelSize", &BoardPieces::wheelSize)
        .field("radius", &BoardPieces::radius)
        .field("foundWords", &BoardPieces::foundWords)
        .field("preview", &BoardPieces::preview);
}

void BoardPieces::start() {
    // The earlier hook is kept for onDestroy. The lambda holds a Ref rather than a bare this, so
    // it can answer null when the component is gone.
    boardPreview_ = std::exchange(seams().GameScene_xText, [self = platform::Ref<BoardPieces>(this)]() -> xsTextP* {
        return self ? self->preview.get() : nullptr;
    });
    // Loads the English lists only when no words are present, so lists already loaded stay in use.
    if (ReadPuzzle::levelword.empty()) ReadPuzzle::initEnglish();
    const int shown = chooseLevel_();
    if (shown < 0) {
        platform::Log::warning("BoardPieces: no level " + std::to_string(level) + " with a wheel of " +
                               std::to_string(wheelSize) + " in this language; nothing laid out");
        return;
    }
    const std::vector<std::string_view> words = textPieces(ReadPuzzle::levelword[std::size_t(shown)], ';');
    words_.assign(words.begin(), words.end());
    // An empty piece would become a word without cells and still use up one of foundWords.
    std::erase(words_, std::string());
    // Has to come before layCells_, because foundWords counts from the front of words_ as this
    // call leaves it.
    Generalfunction::cipaixu(words_);
    layCells_();
    placeKeys_(ReadPuzzle::levelletter[std::size_t(shown)]);
}

// Both lists are read at the same index, so the shorter one sets the limit. A wheelSize of 0 or
// less accepts the level as it is; otherwise the search runs upwards only. From level 3 with wheel
// size 5 and wheels of 4, 6 and 5 letters, it returns 5.
int BoardPieces::chooseLevel_() const {
    const int count = int(std::min(ReadPuzzle::levelword.size(), ReadPuzzle::levelletter.size()));
    if (level < 0 || level >= count) return -1;
    if (wheelSize <= 0) return level;
    for (int n = level; n < count; ++n)
        if (platform::Unicode::length(ReadPuzzle::levelletter[std::size_t(n)]) == std::size_t(wheelSize)) return n;
    return -1;
}

void BoardPieces::layCells_() {
    valueKeyarry* pool = valueKeyarry::single.get();
    if (!pool) {
        platform::Log::warning("BoardPieces: no piece pool in the scene; nothing laid out");
        return;
    }
    WordCells cells;
    for (std::size_t w = 0; w < words_.size(); ++w) {
        std::vector<ValueParent*>& word = cells.emplace_back();
        // With foundWords at 2, words 0 and 1 show their letters and the rest stay blank.
        const bool found = int(w) < foundWords;
        for (const std::string& letter : platform::Unicode::letters(words_[w])) {
            ValueParent* cell = pool->Getvbtn();
            // When the pool runs out, the method leaves before initValue, so the cells taken so
            // far are not arranged.
            if (!cell) return;
            cell->transform().setLocalScale({1, 1, 1});
            cell->setValue(found ? letter : "", found ? GameScene::kFilled : GameScene::kEmpty);
            word.push_back(cell);
        }
    }
    Generalfunction::instance().initValue(cells);
}

void BoardPieces::placeKeys_(const std::string& letters) {
    valueKeyarry* pool = valueKeyarry::single.get();
    const std::vector<std::string> wheel = platform::Unicode::letters(letters);
    if (!pool || wheel.empty()) return;
    KeyParent::keynum = int(wheel.size());
    Generalfunction& geometry = Generalfunction::instance();
    // Fills geometry.position for this wheel, so it must precede the loop, which stops at the
    // shorter of letters and positions.
    geometry.InitPosition(int(wheel.size()), radius);
    for (std::size_t i = 0; i < wheel.size() && i < geometry.position.size(); ++i) {
        KeyParent* key = pool->Getkbtn();
        if (!key) return;
        key->rectposition(geometry.position[i]);
        key->tvalue(wheel[i]);
        keys_.emplace_back(key);
    }
}

// The release is found by polling: a press is still marked but the button is up. release_ clears
// the mark first, so it runs once for a press.
void BoardPieces::update() {
    if (KeyParent::press && !platform::Input::getMouseButton(0)) release_();
}

void BoardPieces::release_() {
    KeyParent::press = false;
    if (GUIBezierPath* trail = GUIBezierPath::single.get()) trail->SetParticleSystem(false);
    // Only the front entry is told to clear, and it may be null.
    if (!KeyParent::keys.empty())
        if (KeyParent* first = KeyParent::keys.front().get()) first->clear();
    // Hides the strip and drops its text together, so the next press does not start from old
    // letters.
    if (xsTextP* strip = preview.get()) {
        if (platform::GameObject* shown = strip->rect.get()) shown->setActive(false);
        strip->str.reset();
    }
}

// Hands back the hook saved in start, so the seam no longer leads to this component's strip.
void BoardPieces::onDestroy() { seams().GameScene_xText = std::move(boardPreview_); }

} // namespace wordwheel
