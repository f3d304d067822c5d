/*
 * Reveals letters on the board for two buttons and decides which wheel letter the letter hint
 * offers. Both uses go through hintaction(), which marks the cell as filling at once and lets
 * reveal_() write the letter after a delay. hintEndIsTrue() must run after the marking, since it
 * finds words by looking for cells that are still empty. The letter hint also remembers its cells
 * in hintV, pulses and frames them, and relies on fhKuang() to end that when the next word or hint
 * comes; fhactionflag tells the two sides which came first.
 */
#include "wordwheel/Mulhint.hpp"

#include "core/ArcMove.hpp"
#include "core/CoinPanel.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/FrogAndUFO.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/hintyd.hpp"
#include "wordwheel/themeHint.hpp"

#include <algorithm>
#include <map>

namespace wordwheel {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;

constexpr const char* kWordTestKey = "wordtest5_1";
constexpr const char* kLetterHintTestKey = "letterhintsprice5_2";
constexpr int kLetterHintPrice = 30;
constexpr std::size_t kSmallWheel = 3;
constexpr int kClickSound = 0, kHintSound = 10;
// One pass lasts 0.8 seconds: growing from 0 to 0.3, a rest until 0.5, then shrinking until 0.8.
constexpr float kPulseUp = 1.05f, kPulseDown = 0.95f, kPulseSeconds = 0.3f, kPulseDownAt = 0.5f;

/// Shows one of a button's two labels: the price while no free use is left, else "x" and the free uses.
void showPriceOrFree(platform::Text* price, platform::Text* free, int freeUses, int cost) {
    // With 0 free uses and a cost of 30 the price label shows "30"; with 2 free uses the other
    // label shows "x2". Both texts are set either way, and only the visibility differs.
    const bool priced = freeUses <= 0;
    if (price) {
        price->setText(std::to_string(cost));
        price->gameObject().setActive(priced);
    }
    if (free) {
        free->setText("x" + std::to_string(freeUses));
        free->gameObject().setActive(!priced);
    }
}

ValueParent* cellAt(const GameScene& board, point p) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. Words differ in length, so y is checked against its own word.
    if (p.x < 0 || std::size_t(p.x) >= board.valuearr.size()) return nullptr;
    const std::vector<ValueParent*>& word = board.valuearr[std::size_t(p.x)];
    return p.y >= 0 && std::size_t(p.y) < word.size() ? word[std::size_t(p.y)] : nullptr;
}

} // namespace

void Mulhint::bind(platform::TypeBuilder<Mulhint>& t) {
    t.field("hintTran", &Mulhint::hintTran)
        .field("mulhintTran", &Mulhint::mulhintTran)
        .field("mulText", &Mulhint::mulText)
        .field("hinttext", &Mulhint::hinttext)
        .field("luckh", &Mulhint::luckh)
        .field("coinText", &Mulhint::coinText)
        .field("luckL", &Mulhint::luckL)
        .field("hintobj", &Mulhint::hintobj)
        .field("hintpg", &Mulhint::hintpg)
        .method("fhKuang", &Mulhint::fhKuang)
        .method("hintEndIsTrue", &Mulhint::hintEndIsTrue)
        .method("replaceText", &Mulhint::replaceText)
        .method("mulhintbtn", &Mulhint::mulhintbtn);
}

void Mulhint::awake() {
    single = this;
    replaceText(0);
}

void Mulhint::onDestroy() {
    // Another instance may have registered itself in the meantime, and its entry must stay.
    if (single.get() == this) single.reset();
}

void Mulhint::replaceText(int type) {
    if (type == 1) showPriceOrFree(coinText.get(), luckL.get(), Prefs::getInt(kFreeLetterHintsKey), coinnum);
    else showPriceOrFree(hinttext.get(), luckh.get(), Prefs::getInt(kFreeHintsKey), GameScene::hintPrice());
}

// ---- the letter hint ----

std::vector<std::string> Mulhint::letterChoices(const std::string& wheel, const std::vector<std::string>& words) {
    const std::vector<std::string> letters = platform::Unicode::letters(wheel);
    std::map<std::string, int> onWheel;
    for (const std::string& letter : letters) ++onWheel[letter];
    const bool repeated = std::any_of(onWheel.begin(), onWheel.end(), [](const auto& entry) { return entry.second > 1; });
    std::vector<std::pair<std::string, int>> counts;
    // Only letters that occur once on the wheel become candidates; a repeated one is skipped here
    // but still sets repeated, which switches the target to the highest count.
    for (const std::string& letter : letters) {
        if (onWheel[letter] != 1) continue;
        int used = 0;
        for (const std::string& word : words)
            for (const std::string& l : platform::Unicode::letters(word)) used += l == letter;
        if (used > 0) counts.emplace_back(letter, used);
    }
    int m1 = 0, m2 = 0;
    for (const auto& [letter, count] : counts) {
        // The >= lets a tie for first place fill both counts. Wheel "CATS" with CAT, AT, SAT and
        // AS counts C 1, A 4, T 3, S 2, so the second count is 3 and T is chosen. Without AS, A
        // and T both have 3, m2 becomes 3 as well, and both are choices.
        if (count >= m1) {
            m2 = m1;
            m1 = count;
        } else if (count > m2) {
            m2 = count;
        }
    }
    // A single candidate has no second count: it is the one to take.
    const int target = repeated || m2 == 0 ? m1 : m2;
    std::vector<std::string> choices;
    for (const auto& [letter, count] : counts)
        if (count == target) choices.push_back(letter);
    return choices;
}

void Mulhint::init(bool creature) {
    GameScene* board = GameScene::single.get();
    if (!board || !offered_(creature)) {
        hideLetterHint_();
        return;
    }
    const std::size_t guan = std::size_t(ShareClass::guan);
    // A level index outside the table gives an empty wheel, which yields no choices and hides the
    // button.
    const std::string wheel = guan < ReadPuzzle::levelletter.size() ? ReadPuzzle::levelletter[guan] : std::string();
    const std::vector<std::string> choices = letterChoices(wheel, board->vstr);
    if (choices.empty()) {
        platform::Log::info("Mulhint: no wheel letter of level " + std::to_string(guan) +
                            " occurs once on the wheel and in an answer; the letter hint is not offered");
        hideLetterHint_();
        return;
    }
    offer_(choices);
}

bool Mulhint::offered_(bool creature) const {
    if (!core::NewCelue::single || !core::NewCelue::single->MulActive()) return false;
    const std::size_t guan = std::size_t(ShareClass::guan);
    const std::size_t wheel = guan < ReadPuzzle::levelletter.size() ? platform::Unicode::length(ReadPuzzle::levelletter[guan]) : 0;
    // The first offer opens a guide of its own, so it waits for a later level when the creature
    // guide opens on this one.
    if (creature && !Prefs::hasKey(kLevelKey)) return false;
    if (wheel <= kSmallWheel && Prefs::getInt(kWordTestKey) == 0) return false;
    // A missing key does not refuse the offer; only a stored 0 does.
    if (Prefs::hasKey(kLetterHintTestKey) && Prefs::getInt(kLetterHintTestKey) == 0) return false;
    return ShareClass::isUseLfAndLH52Vs43;
}

void Mulhint::offer_(const std::vector<std::string>& choices) {
    coinnum = kLetterHintPrice;
    replaceText(1);
    if (GameObject* button = mulhintTran.get()) button->setActive(true);
    btncanUse = true;
    seletkey = choices.size() == 1 ? choices.front() : choices[std::size_t(platform::Random::range(0, int(choices.size())))];
    if (platform::Text* letter = mulText.get()) letter->setText(seletkey);
    // This must be read before the key is written below, or the first offer would look like a
    // later one and its guide would never open.
    isyd = !Prefs::hasKey(kLevelKey);
    Prefs::setInt(kLevelKey, -1);
    if (isyd) hintyd::yd(hintyd::kLetterHintGuide);
}

void Mulhint::hideLetterHint_() {
    // A button left from the level before must not reveal that level's letter here.
    btncanUse = false;
    isyd = false;
    if (GameObject* button = mulhintTran.get()) button->setActive(false);
}

void Mulhint::mulhintbtn() {
    if (!KeyParent::keys.empty() || !btncanUse) return;
    const bool guided = hintyd::current(hintyd::kLetterHintGuide);
    if (guided) {
        core::tanchuang::nowPopup()->tyback();
        if (platform::Text* price = coinText.get()) price->setText("Free");
    }
    seam::playsound(kClickSound);
    // This only tests whether the use can be paid for; payLetterHint_() does the taking. A guided
    // use passes without free uses or coins.
    if (guided || Prefs::getInt(kFreeLetterHintsKey) > 0 || core::scjinbi::coin() >= coinnum) {
        seam::playsound(kHintSound);
        useLetterHint_(guided);
        return;
    }
    GameScene::openShop();
}

// Tries the guide first, then a stored free use, then coins, so coins are touched only when no
// free use is left. Going from 1 free use to 0 makes replaceText() switch the button back to its
// price.
bool Mulhint::payLetterHint_(bool guided) {
    if (guided) return true;
    const int free = Prefs::getInt(kFreeLetterHintsKey);
    if (free <= 0) return GameScene::payOrShop(coinnum);
    Prefs::setInt(kFreeLetterHintsKey, free - 1);
    replaceText(1);
    return true;
}

void Mulhint::useLetterHint_(bool guided) {
    GameScene* board = GameScene::single.get();
    if (!board) return;
    seam::playsound(kClickSound);
    // The button is locked before paying, so a second press cannot pay again, and is unlocked only
    // if the payment fails.
    btncanUse = false;
    if (!payLetterHint_(guided)) {
        btncanUse = true;
        return;
    }
    Prefs::setInt(kLevelKey, ShareClass::guan);
    hintV.clear();
    std::vector<platform::Ref<ValueParent>> shownBefore;
    bool revealed = false;
    // Words and cell rows run in parallel, so for the letter T the answers CAT and TOP give the
    // cells 0/2 and 1/0. Every match enters hintV and pulses, but only empty cells are revealed;
    // those already shown are kept apart for a frame.
    for (std::size_t i = 0; i < board->vstr.size() && i < board->valuearr.size(); ++i) {
        const std::vector<std::string> letters = platform::Unicode::letters(board->vstr[i]);
        for (std::size_t j = 0; j < letters.size() && j < board->valuearr[i].size(); ++j) {
            if (letters[j] != seletkey) continue;
            ValueParent* cell = board->valuearr[i][j];
            hintV.emplace_back(cell);
            if (cell->Vtype != GameScene::kEmpty) {
                shownBefore.emplace_back(cell);
                continue;
            }
            hintaction({int(i), int(j)}, mulhintTran.get());
            revealed = true;
        }
    }
    FrogAndUFO::hint();
    // The count starts at 0 just before words are completed. A fhKuang() call during that step
    // raises it, and pulse_() then draws no frames, as the placement that would have ended them
    // has already begun.
    fhactionflag = 0;
    if (revealed) hintEndIsTrue();
    if (!board->sucflag) pulse_(shownBefore);
    board->jiluJINdu();
}

void Mulhint::pulse_(const std::vector<platform::Ref<ValueParent>>& shownBefore) {
    if (fhactionflag == 0 && !hintV.empty()) {
        for (const platform::Ref<ValueParent>& held : shownBefore)
            if (ValueParent* cell = held.get()) cell->kuanforyd(1);
        fhactionflag = -1;
    }
    d = platform::Tweens::sequence();
    for (const platform::Ref<ValueParent>& held : hintV)
        if (ValueParent* cell = held.get()) {
            d->insert(0, platform::Tweens::scale(cell->gameObject(), kPulseUp, kPulseSeconds));
            d->insert(kPulseDownAt, platform::Tweens::scale(cell->gameObject(), kPulseDown, kPulseSeconds));
        }
    d->setLoops(2, platform::LoopType::Yoyo);
    const platform::Ref<Mulhint> self(this);
    // The pulse stops away from normal size, so the scale is set back to exactly 1. The button
    // stays visible until then, as the flying letters are created under it.
    d->onComplete([self] {
        Mulhint* reveal = self.get();
        if (!reveal) return;
        for (const platform::Ref<ValueParent>& held : reveal->hintV)
            if (ValueParent* cell = held.get()) cell->transform().setLocalScale({1, 1, 1});
        reveal->d.reset();
        if (GameObject* button = reveal->mulhintTran.get()) button->setActive(false);
    });
}

// ---- the reveal ----

void Mulhint::hint(point p) {
    // Frames and pulse of an earlier letter hint end before the new reveal starts.
    fhKuang();
    hintaction(p, hintTran.get());
    hintEndIsTrue();
    if (GameScene* board = GameScene::single.get()) board->jiluJINdu();
    FrogAndUFO::hint();
}

void Mulhint::hintaction(point p, GameObject* tranP) {
    GameScene* board = GameScene::single.get();
    ValueParent* cell = board ? cellAt(*board, p) : nullptr;
    if (!cell || std::size_t(p.x) >= board->vstr.size()) {
        platform::Log::warning("Mulhint: no cell " + std::to_string(p.x) + "/" + std::to_string(p.y) + " to reveal");
        return;
    }
    const std::vector<std::string> letters = platform::Unicode::letters(board->vstr[std::size_t(p.x)]);
    const std::string letter = std::size_t(p.y) < letters.size() ? letters[std::size_t(p.y)] : std::string();
    // The static letter is in place before the copy with its themeHint is made.
    themeHint::Value = letter;
    GameObject* flying = hintobj && tranP ? platform::instantiate(*hintobj, tranP) : nullptr;
    if (flying) {
        flying->transform().setLocalScale({1, 1, 1});
        flying->transform().setLocalPosition({0, 0, 0});
        const platform::Vec3 target = cell->transform().position();
        if (core::ArcMove* arc = flying->getComponent<core::ArcMove>()) arc->end = {target.x, target.y};
    }
    // The cell stops being empty now, not when the letter lands. Completed words can therefore be
    // found at once, and reveal_() uses the same state to tell whether the cell is still waiting.
    // This happens even when no flying letter could be made.
    cell->setValue("", GameScene::kFilling);
    if (cell->hasStar) payStar_(*cell);
    startRoutine(reveal_(platform::Ref<ValueParent>(cell), letter));
}

void Mulhint::payStar_(ValueParent& cell) {
    // Cleared before paying, so a star pays only once.
    cell.hasStar = false;
    const int coins = core::NewCelue::single ? core::NewCelue::single->getSpewCoin() : 1;
    if (core::CoinPanel* panel = core::CoinPanel::single().get())
        panel->AddCoin(&cell.gameObject(), coins, nullptr, kStarCoinDelay, true);
    else core::scjinbi::arcGain(coins, &cell.gameObject(), kStarCoinDelay);
}

// The cell handle and the letter are taken by value because the routine outlives hintaction(),
// whose local letter is gone after the first wait.
platform::Routine Mulhint::reveal_(platform::Ref<ValueParent> cell, std::string letter) {
    co_await platform::waitSeconds(kRevealSeconds);
    ValueParent* shown = cell.get();
    // A word swiped meanwhile is being filled, and a cell cleared with its level is back in the pool.
    if (!shown || shown->Vtype != GameScene::kFilling) co_return;
    shown->setValue(letter, GameScene::kRevealed);
    if (!hintpg) co_return;
    if (GameObject* sparkle = platform::instantiate(*hintpg, &shown->gameObject())) sparkle->transform().setPosition(shown->transform().position());
}

void Mulhint::hintEndIsTrue() {
    GameScene* board = GameScene::single.get();
    if (!board) return;
    for (std::size_t i = 0; i < board->vstr.size() && i < board->valuearr.size(); ++i) {
        const std::string& word = board->vstr[i];
        if (std::find(board->vstrF.begin(), board->vstrF.end(), word) != board->vstrF.end()) continue;
        const std::vector<ValueParent*>& cells = board->valuearr[i];
        // A cell that is still filling counts as shown, so a word is found while its last letter
        // is in flight.
        const bool shown = std::none_of(cells.begin(), cells.end(), [](const ValueParent* c) { return c->Vtype == GameScene::kEmpty; });
        if (!shown) continue;
        board->vstrF.push_back(word);
        board->setValue(int(i), true);
    }
    // Without the empty check, a board with no answers would compare 0 with 0 and be blocked.
    if (!board->vstr.empty() && board->vstrF.size() == board->vstr.size()) board->blockBoard();
}

void Mulhint::fhKuang() {
    // At 0 or above there are no frames to remove, so the call is only counted for pulse_() to
    // see. At -1 the pulse is completed while hintV still lists its cells, then sizes and frames
    // are reset. The flag stays -1 afterwards, and further calls stop at the empty list until the
    // next letter hint sets it to 0.
    if (fhactionflag >= 0) {
        ++fhactionflag;
        return;
    }
    if (hintV.empty()) return;
    if (platform::Sequence* pulse = d.get()) pulse->complete();
    for (const platform::Ref<ValueParent>& held : hintV)
        if (ValueParent* cell = held.get()) {
            cell->transform().setLocalScale({1, 1, 1});
            cell->kuanforyd(0);
        }
    hintV.clear();
    d.reset();
}

} // namespace wordwheel
