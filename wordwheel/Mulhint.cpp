#include "wordwheel/Mulhint.hpp"

#include "core/ArcMove.hpp"
#include "core/CoinPanel.hpp"
#include "core/NewCelue.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/themeHint.hpp"

#include <algorithm>

namespace wordwheel {
namespace {

using platform::GameObject;
using platform::Prefs;

/// Shows one of a button's two labels: the price while no free use is left, else "x" and the free uses.
void showPriceOrFree(platform::Text* price, platform::Text* free, int freeUses, int cost) {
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
    if (p.x < 0 || std::size_t(p.x) >= board.valuearr.size()) return nullptr;
    const std::vector<ValueParent*>& word = board.valuearr[std::size_t(p.x)];
    return p.y >= 0 && std::size_t(p.y) < word.size() ? word[std::size_t(p.y)] : nullptr;
}

} // namespace

void Mulhint::bind(platform::TypeBuilder<Mulhint>& t) {
    t.field("hintTran", &Mulhint::hintTran)
        .field("hinttext", &Mulhint::hinttext)
        .field("luckh", &Mulhint::luckh)
        .field("coinText", &Mulhint::coinText)
        .field("luckL", &Mulhint::luckL)
        .field("hintobj", &Mulhint::hintobj)
        .field("hintpg", &Mulhint::hintpg)
        .method("fhKuang", &Mulhint::fhKuang)
        .method("hintEndIsTrue", &Mulhint::hintEndIsTrue)
        .method("replaceText", &Mulhint::replaceText);
}

void Mulhint::awake() {
    single = this;
    replaceText(0);
}

void Mulhint::onDestroy() {
    if (single.get() == this) single.reset();
}

void Mulhint::replaceText(int type) {
    if (type == 1) showPriceOrFree(coinText.get(), luckL.get(), Prefs::getInt(kFreeLetterHintsKey), coinnum);
    else showPriceOrFree(hinttext.get(), luckh.get(), Prefs::getInt(kFreeHintsKey), GameScene::hintPrice());
}

// ---- the reveal ----

void Mulhint::hint(point p) {
    fhKuang();
    hintaction(p, hintTran.get());
    hintEndIsTrue();
    if (GameScene* board = GameScene::single.get()) board->jiluJINdu();
    seam::FrogAndUFO_hint();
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
    themeHint::Value = letter;
    GameObject* flying = hintobj && tranP ? platform::instantiate(*hintobj, tranP) : nullptr;
    if (flying) {
        flying->transform().setLocalScale({1, 1, 1});
        flying->transform().setLocalPosition({0, 0, 0});
        const platform::Vec3 target = cell->transform().position();
        if (core::ArcMove* arc = flying->getComponent<core::ArcMove>()) arc->end = {target.x, target.y};
    }
    cell->setValue("", GameScene::kFilling);
    if (cell->hasStar) payStar_(*cell);
    startRoutine(reveal_(platform::Ref<ValueParent>(cell), letter));
}

void Mulhint::payStar_(ValueParent& cell) {
    cell.hasStar = false;
    const int coins = core::NewCelue::single ? core::NewCelue::single->getSpewCoin() : 1;
    if (core::CoinPanel* panel = core::CoinPanel::single().get())
        panel->AddCoin(&cell.gameObject(), coins, nullptr, kStarCoinDelay, true);
    else core::scjinbi::arcGain(coins, &cell.gameObject(), kStarCoinDelay);
}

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
        const bool shown = std::none_of(cells.begin(), cells.end(), [](const ValueParent* c) { return c->Vtype == GameScene::kEmpty; });
        if (!shown) continue;
        board->vstrF.push_back(word);
        board->setValue(int(i), true);
    }
    if (!board->vstr.empty() && board->vstrF.size() == board->vstr.size()) board->blockBoard();
}

void Mulhint::fhKuang() {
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
