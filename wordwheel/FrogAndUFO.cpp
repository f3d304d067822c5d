/*
 * Runs the coin creature that sits on a letter cell of the board. The board's calls reach it
 * through single; a finished word or a hint may catch it, move it on, or both. wordP tracks its
 * place, x being the word and y the letter, and NotM tells whether a search has moved it. A catch
 * pays and starts an effect routine that outlasts the call, so the creature usually has its next
 * cell before the effect plays.
 */
#include "wordwheel/FrogAndUFO.hpp"

#include "core/CoinPanel.hpp"
#include "core/NewCelue.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/Unicode.hpp"
#include "rewards/taskInformation.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/ValueParent.hpp"

#include <algorithm>

namespace wordwheel {
namespace {

constexpr float kAside = 750;
constexpr float kCoinAfterEffect = 0.2f;

bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

void FrogAndUFO::bind(platform::TypeBuilder<FrogAndUFO>& t) {
    t.field("endPosition", &FrogAndUFO::endPosition)
        .field("hight", &FrogAndUFO::hight)
        .field("disappearIm", &FrogAndUFO::disappearIm)
        .field("disArr", &FrogAndUFO::disArr)
        .field("delay", &FrogAndUFO::delay);
}

// These three do nothing here; they mark the points where a look can react: after placing, when
// its cell is shown, and after a move.
void FrogAndUFO::init(float) {}
void FrogAndUFO::setSize(float) {}
void FrogAndUFO::afterGain(bool) {}

void FrogAndUFO::onDestroy() {
    // Clears single only if it still names this creature, so a late destroy cannot drop a
    // successor.
    if (single.get() == this) single.reset();
}

// ---- the board's calls ----

void FrogAndUFO::place(const platform::TemplateRef& prefab, ValueParent* cell, float size) {
    // The old creature goes before the checks, so a missing template or cell leaves the level with
    // none rather than with a stale one.
    DontPlay();
    if (!prefab || !cell) {
        platform::Log::warning("FrogAndUFO: no creature template or no cell; no coin creature on this level");
        return;
    }
    platform::GameObject* made = platform::instantiate(*prefab, &cell->gameObject());
    FrogAndUFO* creature = made ? made->getComponent<FrogAndUFO>() : nullptr;
    if (!creature) {
        platform::Log::warning("FrogAndUFO: the creature template holds no creature");
        if (made) platform::destroy(made);
        return;
    }
    made->transform().setLocalPosition({0, 0, 0});
    creature->wordP = {0, 0};
    creature->init(size);
}

void FrogAndUFO::DontPlay() {
    FrogAndUFO* creature = single.get();
    if (!creature) return;
    // A catch may have moved the effect image under a letter cell, where destroying the creature
    // alone would leave it behind.
    if (platform::Image* effect = creature->disappearIm.get()) platform::destroy(&effect->gameObject());
    platform::destroy(&creature->gameObject());
    single.reset();
}

void FrogAndUFO::WordFinish() {
    if (FrogAndUFO* creature = single.get()) creature->gainreFerP(false);
}

void FrogAndUFO::hint() {
    if (FrogAndUFO* creature = single.get()) creature->hintaction_();
}

void FrogAndUFO::report() { catchnum = 0; }

void FrogAndUFO::cellShown(ValueParent* cell, float size) {
    FrogAndUFO* creature = single.get();
    // Cells other than the creature's own parent are ignored.
    if (!creature || !cell || creature->gameObject().parent() != &cell->gameObject()) return;
    creature->transform().setLocalScale({1, 1, 1});
    creature->setSize(size);
}

// ---- where it goes ----

std::vector<int> FrogAndUFO::candidates(const std::vector<std::string>& words, const std::vector<std::string>& found) {
    // Walks the list backwards, gathering the unfound words of each stretch of equal length, and
    // keeps the largest group. Lengths 3, 3, 4, 4, 5 with nothing found give the groups {4}, {3,
    // 2} and {1, 0}; the result is {3, 2}, since a tie keeps the group met first. Found words are
    // left out but do not end a stretch.
    std::vector<int> best, run;
    std::size_t runLength = 0;
    const auto endRun = [&] {
        if (run.size() > best.size()) best = run;
        run.clear();
    };
    for (int i = int(words.size()) - 1; i >= 0; --i) {
        const std::size_t length = platform::Unicode::length(words[std::size_t(i)]);
        if (length != runLength) {
            endRun();
            runLength = length;
        }
        if (!contains(found, words[std::size_t(i)])) run.push_back(i);
    }
    endRun();
    return best;
}

// Letters 0 to 2 give 0, letter 3 gives 0.05 and letter 5 gives 0.15 seconds.
float FrogAndUFO::catchDelay(int letterIndex) { return std::max(0.0f, 0.05f * float(letterIndex) - 0.1f); }

ValueParent* FrogAndUFO::cell_(point p) const {
    const GameScene* board = GameScene::single.get();
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    if (!board || p.x < 0 || std::size_t(p.x) >= board->valuearr.size()) return nullptr;
    const std::vector<ValueParent*>& word = board->valuearr[std::size_t(p.x)];
    return p.y >= 0 && std::size_t(p.y) < word.size() ? word[std::size_t(p.y)] : nullptr;
}

// Takes the first kEmpty cell of word n from letter num onwards. If there is none, wordP, NotM and
// the parent stay as they were, which is how callers learn that the word has no place left.
void FrogAndUFO::letterPosion_(int n, int num) {
    const GameScene* board = GameScene::single.get();
    if (!board || n < 0 || std::size_t(n) >= board->valuearr.size()) return;
    const std::vector<ValueParent*>& cells = board->valuearr[std::size_t(n)];
    for (int j = std::max(num, 0); j < int(cells.size()); ++j) {
        ValueParent* cell = cells[std::size_t(j)];
        if (cell->Vtype != GameScene::kEmpty) continue;
        if (j != wordP.y) NotM = false;
        wordP.y = j;
        gameObject().setParent(&cell->gameObject(), true);
        cell->gameObject().setAsLastSibling();
        return;
    }
}

void FrogAndUFO::Wordposition_(int n) {
    // Compared before wordP.x is overwritten; a change of word counts as a move even when the
    // letter index stays the same.
    if (n != wordP.x) NotM = false;
    wordP.x = n;
    letterPosion_(n, 0);
}

void FrogAndUFO::moveToCandidate_(std::vector<int> words) {
    // With a choice of words the current one is dropped, so the creature changes words: {3, 2}
    // while on word 3 leaves {2}. A lone candidate is kept, even if it is the current word.
    if (words.size() >= 2) std::erase(words, wordP.x);
    if (!words.empty()) Wordposition_(words[std::size_t(platform::Random::range(0, int(words.size())))]);
}

void FrogAndUFO::gainreFerP(bool first) {
    const GameScene* board = GameScene::single.get();
    if (!board) return;
    // With no word left there is nowhere to go, so the creature is caught where it stands.
    if (board->NotFinish() <= 0) {
        catch_();
        return;
    }
    // Must be set before the search below, which only ever clears it.
    NotM = true;
    if (!first) {
        const ValueParent* cell = cell_(wordP);
        if (cell && cell->Vtype != GameScene::kEmpty) {
            catch_();
        } else {
            // Its cell is still closed, so it first tries a later letter of the same word; only
            // when none is free does it go on to the candidates.
            letterPosion_(wordP.x, wordP.y + 1);
            if (!NotM) {
                afterGain(false);
                return;
            }
        }
    }
    moveToCandidate_(candidates(board->vstr, board->vstrF));
    afterGain(first);
}

void FrogAndUFO::hintaction_() {
    const ValueParent* cell = cell_(wordP);
    const GameScene* board = GameScene::single.get();
    // A hint matters only once the creature's own cell is no longer kEmpty.
    if (!board || (cell && cell->Vtype == GameScene::kEmpty)) return;
    catch_();
    NotM = true;
    std::vector<int> words = candidates(board->vstr, board->vstrF);
    const bool own = std::find(words.begin(), words.end(), wordP.x) != words.end();
    // When its own word is the only candidate, it looks further along that word instead of
    // starting again at the first letter.
    if (own && words.size() < 2) {
        letterPosion_(wordP.x, wordP.y + 1);
        afterGain(false);
        return;
    }
    moveToCandidate_(std::move(words));
    afterGain(false);
}

// ---- the catch ----

void FrogAndUFO::catch_() {
    // Looked up now and handed to the routine, because callers may change wordP as soon as this
    // returns.
    ValueParent* caught = cell_(wordP);
    const float wait = catchDelay(wordP.y);
    delay = wait + kMoveAfterCatch;
    ++catchnum;
    rewards::taskInformation& quests = rewards::taskInformation::instance();
    quests.FrogTotal(quests.FrogTotal() + 1);
    // Without a NewCelue the catch is worth one coin.
    const int coins = core::NewCelue::single ? core::NewCelue::single->UfoCoin() : 1;
    // The coin is stored now; only its flight waits for the effect.
    platform::GameObject* from = caught ? &caught->gameObject() : &gameObject();
    if (core::CoinPanel* panel = core::CoinPanel::single().get()) panel->AddCoin(from, coins, nullptr, wait + kCoinAfterEffect, true);
    else core::scjinbi::arcGain(coins, from, wait + kCoinAfterEffect);
    startRoutine(catchEffect_(platform::Ref<ValueParent>(caught), wait));
}

platform::Routine FrogAndUFO::catchEffect_(platform::Ref<ValueParent> caught, float wait) {
    co_await platform::waitSeconds(wait);
    // References are fetched again after each wait, since the creature or its effect may have been
    // destroyed meanwhile.
    platform::Image* effect = disappearIm.get();
    if (ValueParent* cell = caught.get(); cell && effect) {
        effect->gameObject().setParent(&cell->gameObject());
        effect->transform().setLocalPosition({0, 0, 0});
        effect->gameObject().setActive(true);
    }
    // Set aside beside the board on the side of its new cell, from where the skin moves in.
    if (platform::GameObject* cell = gameObject().parent(); cell && cell->parent()) {
        // The offset is set while the creature is a child of the cell's parent, so it is measured
        // from there and not from the cell; then it goes back under the cell. A cell at x = 0
        // counts as left and gives -750.
        const float side = cell->transform().position().x > 0 ? kAside : -kAside;
        gameObject().setParent(cell->parent());
        transform().setAnchoredPosition({side, 0});
        gameObject().setParent(cell, true);
    }
    for (std::size_t frame = 0; frame < disArr.size(); ++frame) {
        if ((effect = disappearIm.get())) effect->setSprite(disArr[frame]);
        co_await platform::waitSeconds(kCatchFrameSeconds);
    }
    if ((effect = disappearIm.get())) effect->gameObject().setActive(false);
    // On a solved board the creature is removed only after its last effect frame, and only if it
    // is still the current one, so a newer creature is left alone.
    if (GameScene::single && GameScene::single->sucflag && single.get() == this) DontPlay();
}

} // namespace wordwheel
