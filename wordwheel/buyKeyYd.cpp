/*
 * Schedules, opens and runs a guided purchase in which one level's letter counts cost nothing.
 * startYd consults the stored schedule and raises flag once its popup is open; start then lifts
 * the wheel keys and the purchase button and locks the closing button. btnbuy uses up the flag,
 * stores the level and starts explain_, which after two waits explains the first key and unlocks
 * the closing button. Both guanbi and onDisable end in putBack_, which returns the borrowed
 * objects once.
 */
#include "wordwheel/buyKeyYd.hpp"

#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/gameCtroP.hpp"
#include "wordwheel/valueKeyarry.hpp"

namespace wordwheel {
namespace {

using core::ShareClass;
using platform::Prefs;

constexpr float kTagBack = 0.5f, kPanelBack = 0.4f;

std::string localised(const char* key, const char* fallback) { return core::LanguageService::Instance().GetStringByKey(key, fallback); }

void showBubble(const platform::Ref<platform::Text>& content, bool on) {
    if (platform::Text* text = content.get())
        if (platform::GameObject* bubble = text->gameObject().parent()) bubble->setActive(on);
}

} // namespace

void buyKeyYd::bind(platform::TypeBuilder<buyKeyYd>& t) {
    t.field("shou", &buyKeyYd::shou)
        .field("freeobj", &buyKeyYd::freeobj)
        .field("content", &buyKeyYd::content)
        .field("thisbtn", &buyKeyYd::thisbtn)
        .method("guanbi", &buyKeyYd::guanbi);
}

// With nothing stored, a level below 16 books level 16 and any other books five levels on: level 3
// stores 16, level 20 stores 25. The guide shows at the first set-up at or past the booked level
// with the flag on, and the -1 stored then retires it, since the second test wants 0 or more.
buyKeyYd::Step buyKeyYd::schedule(std::optional<int> stored, int level, bool on) {
    if (!stored) return {level < kFirstLevel ? kFirstLevel : level + kLaterWait, false};
    if (on && *stored >= 0 && level >= *stored) return {-1, true};
    return {};
}

// Not a plain query: it writes the booking or the -1 while answering, so after a true answer the
// next call returns false.
bool buyKeyYd::isYd() {
    const std::string& key = gameCtroP::kCountsUnlockKey;
    const std::optional<int> stored = Prefs::hasKey(key) ? std::optional<int>(Prefs::getInt(key)) : std::nullopt;
    const Step step = schedule(stored, ShareClass::guan, ShareClass::isUseLfAndLH52Vs43);
    if (step.store) Prefs::setInt(key, *step.store);
    return step.show;
}

void buyKeyYd::startYd() {
    flag = false;
    if (!isYd()) return;
    // The schedule is already retired here, so a popup that fails to open is not tried again on a
    // later level.
    core::tanchuang::CreatPopupForName(kTemplate, 0, false);
    // Without its popup (no template, no dim panel) the purchase stays a paid one.
    flag = core::tanchuang::tcName() == kTemplate;
}

void buyKeyYd::onEnable() { nowPopup(this); }

void buyKeyYd::start() {
    single = this;
    const valueKeyarry* pool = valueKeyarry::single.get();
    const GameScene* board = GameScene::single.get();
    platform::GameObject* keys = pool ? pool->keyPanl.get() : nullptr;
    platform::GameObject* purchase = board && board->buykeyobj ? board->buykeyobj->gameObject().parent() : nullptr;
    if (!keys || !purchase) {
        platform::Log::warning("buyKeyYd: no key panel or letter-count button; the guide closes");
        flag = false;
        guanbi();
        return;
    }
    platform::Tweens::complete(keys);
    lift_.lift(keys, gameObject(), false);
    // The price is remembered only if it was showing, so the way back does not turn on a label
    // that was hidden before the guide.
    if (platform::GameObject* price = purchase->findChild("coin"); price && price->activeSelf()) {
        price_ = price;
        price->setActive(false);
    }
    lift_.lift(purchase, gameObject(), false);
    if (platform::GameObject* tag = freeobj.get()) {
        tag->setParent(purchase);
        tag->transform().setLocalPosition({0, 0, 0});
        tag->setActive(true);
    }
    if (platform::GameObject* hand = shou.get()) Saction = GuideLift::pointAt(*hand, *purchase);
    if (platform::Text* text = content.get()) text->setText(localised("KeyFrequencyYd0", "KeyFrequencyYd0"));
    if (platform::Button* button = thisbtn.get()) button->setInteractable(false);
}

void buyKeyYd::btnbuy() {
    if (!flag) return;
    if (Saction) Saction->kill();
    Saction.reset();
    if (platform::GameObject* hand = shou.get()) hand->setActive(false);
    flag = false;
    Prefs::setInt(gameCtroP::kCountsBoughtKey, ShareClass::guan);
    showBubble(content, false);
    if (GameScene* board = GameScene::single.get()) board->buykeyAction();
    startRoutine(explain_());
}

platform::Routine buyKeyYd::explain_() {
    co_await platform::waitSeconds(kTagBack);
    if (platform::GameObject* tag = freeobj.get()) {
        // The tag leaves the purchase button before lift_ sends that button back; otherwise it
        // would travel along with it.
        tag->setParent(&gameObject());
        tag->setActive(false);
    }
    co_await platform::waitSeconds(kPanelBack);
    lift_.restore();
    if (platform::GameObject* price = price_.get()) price->setActive(true);
    const GameScene* board = GameScene::single.get();
    KeyParent* key = board && !board->keylist.empty() ? board->keylist.front().get() : nullptr;
    // Without a first key the explanation is skipped, but the closing button below is still
    // unlocked, so the player is not stuck.
    if (key) {
        firstKey_ = key;
        key_.lift(&key->gameObject(), gameObject(), false);
        key->yingactive(true);
        if (platform::Text* text = content.get())
            text->setText(platform::TextFormat::format(localised("KeyFrequencyYd1", "{0} {1}"), key->tvalue(), key->NuminG()));
    }
    showBubble(content, true);
    if (platform::Button* button = thisbtn.get()) button->setInteractable(true);
}

void buyKeyYd::tyback() {
    // Until the first key is explained the guide waits for the purchase.
    if (platform::Button* button = thisbtn.get(); button && button->interactable()) guanbi();
}

void buyKeyYd::putBack_() {
    if (std::exchange(closed_, true)) return;
    flag = false;
    if (Saction) Saction->kill();
    Saction.reset();
    // The single key goes back before lift_, the reverse of the order in which they were lifted.
    // If the guide goes before explain_ has finished, lift_ may still hold the keys and the
    // button.
    key_.restore();
    if (KeyParent* key = firstKey_.get()) key->yingactive(false);
    lift_.restore();
    if (platform::GameObject* price = price_.get()) price->setActive(true);
}

void buyKeyYd::guanbi() {
    if (closed_) return;
    seam::playsound(0);
    putBack_();
    ShareClass::zhepanlset(false);
}

void buyKeyYd::onDisable() {
    putBack_();
    if (single.get() == this) single.reset();
    tanchuang::onDisable();
}

} // namespace wordwheel
