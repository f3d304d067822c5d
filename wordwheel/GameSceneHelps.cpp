// The board's helps that act straight on the wheel and the cells (shuffle, hint, letter counts),
// their prices, and the bonus test buttons.

#include "wordwheel/GameScene.hpp"

#include "core/ArcMove.hpp"
#include "core/MissingService.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/taskInformation.hpp"
#include "wordwheel/Epanl.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Mulhint.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/hintyd.hpp"
#include "wordwheel/xsTextP.hpp"

#include <string>

namespace wordwheel {

namespace {
/// The click of every board button, the whoosh of the shuffle and the chime of a hint.
constexpr int kClickSound = 0;
constexpr int kShuffleSound = 6;
constexpr int kHintSound = 10;
/// Prices while no strategy configuration is loaded.
constexpr int kHintPrice = 15;
constexpr int kKeyNumPrice = 45;
/// What a hint costs, in percent of its price, while the next-level discount holds.
constexpr int kDiscountPercent = 70;
/// Seconds from the counts' take-off to the keys showing them.
constexpr float kCountFlight = 0.5f;
/// Seconds from a counted test bonus word to its praise.
constexpr float kBonusPraiseDelay = 0.8f;

using platform::Prefs;
} // namespace

void GameScene::shuffle() {
    if (platform::Input::touchCount() > 1) return;
    seam::playsound(kClickSound);
    seam::playsound(kShuffleSound);
    Generalfunction& geometry = Generalfunction::instance();
    geometry.suiji();
    const std::size_t slots = geometry.position.size();
    if (slots < keylist.size())
        platform::Log::warning("GameScene: " + std::to_string(keylist.size()) + " keys but " + std::to_string(slots) +
                               " wheel slots; the keys without a slot stay where they are");
    for (std::size_t i = 0; i < keylist.size() && i < slots; ++i)
        if (KeyParent* key = keylist[i].get()) key->rectposition(geometry.position[i]);
}

// ---- prices and payments ----

int GameScene::hintPrice() {
    const int price = core::NewCelue::single ? core::NewCelue::single->GethintPrice() : kHintPrice;
    return hintDiscounted() ? price * kDiscountPercent / 100 : price;
}

bool GameScene::hintDiscounted() {
    return Prefs::hasKey(kHintDiscountKey) && core::ShareClass::guan == Prefs::getInt(core::ShareClass::FINISHNUM());
}

int GameScene::keyNumPrice() { return core::NewCelue::single ? core::NewCelue::single->GetKeyNumPrice() : kKeyNumPrice; }

bool GameScene::hintGuideCurrent() { return hintyd::current(hintyd::kHintGuide); }

void GameScene::openShop() {
    if (core::scjinbi* bar = core::scjinbi::single().get()) bar->scbtn();
    else platform::Log::warning("GameScene: no coin bar on this screen; the coin shop does not open");
}

bool GameScene::payOrShop(int price) {
    // The wallet itself decides: a payment it cannot cover is refused and the shop opens instead.
    if (core::scjinbi::coin() >= price && core::scjinbi::bucAddcoin(-price)) return true;
    openShop();
    return false;
}

// ---- the hint ----

std::optional<point> GameScene::nextHintCell_() {
    // From the last hinted cell on: the first letters of the words (shortest first), then the
    // second letters, and so on, passing over letters already shown.
    const int letters = int(keylist.size());
    for (int i = hintPosition.x; i < letters; ++i)
        for (int j = hintPosition.y; j < int(valuearr.size()); ++j) {
            const std::vector<ValueParent*>& word = valuearr[std::size_t(j)];
            if (int(word.size()) <= i) continue;
            if (word[std::size_t(i)]->Vtype == kEmpty) return point{i, j};
            hintPosition.y = 0;
        }
    return std::nullopt;
}

void GameScene::hintbtn() {
    if (platform::Input::touchCount() > 1) return;
    seam::playsound(kClickSound);
    Mulhint* reveal = Mulhint::single.get();
    if (!reveal) {
        platform::Log::warning("GameScene: no hint reveal on this board; the hint takes nothing");
        return;
    }
    const bool guided = hintGuideCurrent();
    const int freeHints = Prefs::getInt(Mulhint::kFreeHintsKey);
    const int price = hintPrice();
    if (!guided && freeHints <= 0 && core::scjinbi::coin() < price) {
        openShop();
        return;
    }
    seam::playsound(kHintSound);
    Prefs::setInt(kHintGuide, 1);
    const std::optional<point> cell = nextHintCell_();
    if (!cell) return;
    hintPosition = *cell;
    if (guided) {
        core::tanchuang::nowPopup()->tyback();
    } else {
        if (freeHints <= 0 && !payOrShop(price)) return;
        hintreport(cell->x, cell->y, int(valuearr[std::size_t(cell->y)].size()));
        if (freeHints > 0) {
            Prefs::setInt(Mulhint::kFreeHintsKey, freeHints - 1);
            reveal->replaceText(0);
        }
    }
    reveal->hint({cell->y, cell->x});
}

// ---- the letter counts ----

void GameScene::buykeybtn() {
    seam::playsound(kClickSound);
    if (!payOrShop(keyNumPrice())) {
        if (platform::Button* button = buykeyobj.get()) button->setInteractable(true);
        return;
    }
    rewards::taskInformation& quests = rewards::taskInformation::instance();
    quests.TotalLetter(quests.TotalLetter() + 1);
    buykeyAction();
    buykeySuccess();
}

void GameScene::buykeyAction() {
    platform::Button* button = buykeyobj.get();
    if (!buykprb || !button) platform::Log::warning("GameScene: no letter-count flight or button; the counts show without flying");
    for (const platform::Ref<KeyParent>& held : keylist) {
        KeyParent* key = held.get();
        platform::GameObject* count = key && buykprb && button ? platform::instantiate(*buykprb, &button->gameObject()) : nullptr;
        if (!count) continue;
        count->transform().setLocalPosition({0, 0, 0});
        count->transform().setLocalScale({1, 1, 1});
        const platform::GameObject* badge = key->NumInGameT ? key->NumInGameT->gameObject().parent() : &key->gameObject();
        const platform::Vec3 target = badge->transform().position();
        if (core::ArcMove* arc = count->getComponent<core::ArcMove>()) arc->end = {target.x, target.y};
    }
    invoke("afterbuyKey", kCountFlight);
}

// ---- test buttons ----

bool GameScene::testButton_(const char* name) {
    if (core::ShareClass::TestMode) return true;
    platform::Log::info(std::string("GameScene: the ") + name + " test button works only in test mode");
    return false;
}

void GameScene::BounsTestbtn() {
    if (!testButton_("bonus")) return;
    Epanl* panel = ep.get();
    const std::string word = panel ? panel->BounsTest() : std::string();
    if (!word.empty()) judgeBonus_(word);
}

void GameScene::BonusNumAddOne() {
    if (!testButton_("bonus add-one")) return;
    if (xsTextP* preview = xText.get()) preview->Eword();
    invoke("bonguli", kBonusPraiseDelay);
}

} // namespace wordwheel
