/*
 * Sets up and runs the word-find level on top of gameCtroP. initGame lets the base class prepare
 * the level, and only if it is playable goes on to the words, hint price, key wheel and letter
 * tools. The letter tools and their prices depend on stored test values and the level number. When
 * the scene goes, the level's time is written to the store.
 */
#include "wordwheel/Game2Control.hpp"

#include "core/GameCommon.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/huaciYd.hpp"
#include "wordwheel/themeHint.hpp"

namespace wordwheel {
namespace {

using core::ShareClass;
using platform::Prefs;

constexpr const char* kLetterCountTestKey = "letterfrequency5_2";
constexpr const char* kLetterHintTestKey = "letterhintsprice5_2";
constexpr int kWheelRadius = 240;
constexpr int kFirstPricedHintLevel = 30;
const platform::Color kOverlayTint{1, 1, 1, 0.35f};

void show(const platform::Ref<platform::GameObject>& object, bool on) {
    if (platform::GameObject* o = object.get()) o->setActive(on);
}

// A missing key does not count as zero: getInt alone could not tell a stored 0 from a value that
// was never set.
bool storedZero(const char* key) { return Prefs::hasKey(key) && Prefs::getInt(key) == 0; }

} // namespace

void Game2Control::bind(platform::TypeBuilder<Game2Control>& t) {
    t.field("zheimobj", &Game2Control::zheimobj)
        .field("mulhint_noLF", &Game2Control::mulhint_noLF)
        .field("keybuyTextobj", &Game2Control::keybuyTextobj)
        .field("hintbuyTextobj", &Game2Control::hintbuyTextobj)
        .field("shangckeyobj", &Game2Control::shangckeyobj)
        .field("buykeySpr", &Game2Control::buykeySpr)
        .field("LetterFrequencyCoinText", &Game2Control::LetterFrequencyCoinText)
        .field("HintPriceText", &Game2Control::HintPriceText)
        .field("SkipLevelBtn", &Game2Control::SkipLevelBtn)
        .method("initHintPrice", &Game2Control::initHintPrice);
}

void Game2Control::start() {
    initGame();
    if (core::GameCommon* common = core::GameCommon::single().get()) common->GameMode = core::GameCommon::Mode_WordFind;
    else platform::Log::warning("Game2Control: no shared mode state in the scene; the mode stays unset");
}

void Game2Control::onDisable() { seam::FlurryMsg_isWordFind(false); }

// LevelTime is logged and stored before the base class does its own clean-up.
void Game2Control::onDestroy() {
    if (auto& testLog = ShareClass::hooks.testLog) testLog("this level continued:" + std::to_string(LevelTime));
    Prefs::setInt(kLevelTimeKey, LevelTime);
    gameCtroP::onDestroy();
}

void Game2Control::initGame() {
    platform::Log::info("Init Game");
    seam::FlurryMsg_isWordFind(true);
    gameCtroP::initGame();
    // Without a playable level the rest of the set-up is skipped, though start still sets the game
    // mode afterwards.
    if (!playableLevel()) return;
    initguanword();
    initHintPrice();
    keyReady(kWheelRadius);
    GameReady();
    initkeySyNum();
    themeHint::size = Vsize;
    letterTools_();
    // The swipe tutorial opens while the finished count is 0 or less, and then only if its key has
    // never been stored.
    if (Prefs::getInt(ShareClass::FINISHNUM()) <= 0) {
        platform::Log::info("yin dao" + std::to_string(Prefs::getInt(kSwipeTutorialKey)));
        if (!Prefs::hasKey(kSwipeTutorialKey)) huaciYd::Open();
    }
}

// The two checks run in order and the second wins: with isUseLfAndLH52Vs43 off, the mulhint_noLF
// variant that the first may have shown is hidden again and shangckeyobj appears instead.
void Game2Control::letterTools_() {
    platform::GameObject* purchase = buykeyobj ? buykeyobj->gameObject().parent() : nullptr;
    if (storedZero(kLetterCountTestKey) && Prefs::hasKey(kLetterHintTestKey) && Prefs::getInt(kLetterHintTestKey) != 0) {
        if (purchase) purchase->setActive(false);
        show(mulhint_noLF, true);
        // Levels up to 29 show no hint price; from level 30 the price stays and the variant's
        // "zheim" child is switched off.
        if (ShareClass::guan < kFirstPricedHintLevel) {
            show(hintbuyTextobj, false);
        } else if (platform::GameObject* variant = mulhint_noLF.get()) {
            if (platform::GameObject* lock = variant->findChild("zheim")) lock->setActive(false);
        }
    }
    if (!ShareClass::isUseLfAndLH52Vs43) {
        if (purchase) purchase->setActive(false);
        show(mulhint_noLF, false);
        show(shangckeyobj, true);
    }
}

void Game2Control::initHintPrice() {
    platform::Text* label = HintPriceText.get();
    if (!label) return;
    label->setText(std::to_string(hintPrice()));
}

// The overlay follows flag at every level, while the price depends on the level: up to
// kLastLockedLevel it is hidden whatever the flag. A stored zero for the letter count test leaves
// the overlay's look and the price label as they are.
void Game2Control::buykeySet(bool flag) {
    show(zheimobj, flag);
    if (ShareClass::guan <= kLastLockedLevel) {
        show(keybuyTextobj, false);
        return;
    }
    if (storedZero(kLetterCountTestKey)) return;
    if (platform::GameObject* overlay = zheimobj.get())
        if (platform::Image* look = overlay->getComponent<platform::Image>()) {
            look->setSprite(buykeySpr);
            look->setColor(kOverlayTint);
        }
    if (platform::Text* price = LetterFrequencyCoinText.get()) price->setText(std::to_string(keyNumPrice()));
    show(keybuyTextobj, true);
}

void Game2Control::relayout() {
    gameCtroP::relayout();
    // The base layout may change the cell size, so the copy made in initGame is refreshed after
    // it.
    themeHint::size = Vsize;
}

void Game2Control::BeforSuccess() {
    // The list is rebuilt from the current keys before the burst, so no entry of an earlier call
    // remains; keys that are not Kthemes fail the cast and are left out.
    KthemesArray.clear();
    for (const platform::Ref<KeyParent>& key : keylist)
        if (auto* themed = dynamic_cast<Kthemes*>(key.get())) KthemesArray.emplace_back(themed);
    burstKeys_();
}

} // namespace wordwheel
