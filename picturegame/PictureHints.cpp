#include "picturegame/PictureHints.hpp"

#include "core/AudioManager.hpp"
#include "core/GameCommon.hpp"
#include "core/PlayerKeyManager.hpp"
#include "core/Wallet.hpp"
#include "picturegame/EmojiBoardSave.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/HintShower.hpp"
#include "picturegame/KeyBack.hpp"
#include "picturegame/Letter.hpp"
#include "picturegame/Seams.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "services/FlurryMsg.hpp"

#include <string_view>
#include <vector>

namespace picturegame {
namespace {

using platform::GameObject;
using platform::Log;
using platform::Ref;
using services::FlurryMsg;

/// Seconds a key and its plate take to shrink away.
constexpr float kShrinkSeconds = 0.3f;

int tutorialStep() { return platform::Prefs::getInt(core::PlayerKeyManager::tutorialstep, 1); }

/// Hints cost coins only once the tutorial is over.
bool tutorialOver() { return tutorialStep() < 0; }

bool paused() {
    const core::GameCommon* common = core::GameCommon::single().get();
    return common && common->pause;
}

/// A price of the scene's shower, or the standard one when the scene has none.
int priceOf(int HintShower::*price, int standard) {
    const HintShower* shower = HintShower::instance();
    return shower ? shower->*price : standard;
}

void showCoins(GameControl& control) {
    if (control.cointxt) control.cointxt->setText(std::to_string(control.totalcoin));
}

/// Whether the player cannot pay (never during the tutorial); the shop opens in place of the hint.
bool cannotPay(GameControl& control, int price, bool logged) {
    if (!tutorialOver() || control.totalcoin >= price) return false;
    if (logged) Log::info("your coin is not enough");
    control.Shopping();
    return true;
}

/// Takes the price once the tutorial is over.
void pay(GameControl& control, int price, std::string_view what) {
    if (tutorialOver() && core::Wallet::pay(price, what)) control.totalcoin = core::Wallet::balance();
}

void playHintClip() {
    if (core::AudioManager* player = core::AudioManager::instance()) player->PlaySound(player->hint);
}

Letter* slotAt(const GameControl& control, int slot) {
    return slot >= 0 && std::size_t(slot) < control.valuebtn.size() ? control.valuebtn[std::size_t(slot)].get() : nullptr;
}

GameObject* plateOf(const GameControl& control, int key) {
    return key >= 0 && std::size_t(key) < control.panels.size() ? control.panels[std::size_t(key)].get() : nullptr;
}

bool shown(const Letter* tile) { return tile && tile->gameObject().activeSelf(); }

/// A shown key that was not tapped and carries the letter.
bool carries(const Letter* key, char32_t letter) { return shown(key) && key->value == letter && !key->isClicked; }

/// The first shown key that carries the letter, or null.
Letter* keyCarrying(const GameControl& control, char32_t letter) {
    for (const Ref<Letter>& key : control.keybtn)
        if (carries(key.get(), letter)) return key.get();
    return nullptr;
}

/// The first shown slot, not filled by a hint, that shows the letter (only a misplaced one when
/// wrongOnly); -1 when there is none.
int slotShowing(const GameControl& control, char32_t letter, bool wrongOnly) {
    for (int i = 0; i < control.leng; ++i) {
        const Letter* slot = slotAt(control, i);
        if (!shown(slot) || slot->isHint || slot->value != letter) continue;
        if (!wrongOnly || !control.flag[std::size_t(i)]) return i;
    }
    return -1;
}

void markHint(const GameControl& control, int slot) {
    if (Letter* tile = slotAt(control, slot)) tile->isHint = true;
}

void hideKeyAndPlate(const GameControl& control, Letter& key) {
    key.isClicked = true;
    key.gameObject().setActive(false);
    if (GameObject* plate = plateOf(control, key.keynum)) plate->setActive(false);
}

/// Fills the current slot from a key without the tap's animation.
void fillFromKey(GameControl& control, Letter& key) {
    const int hinted = control.nowbtn;
    control.OnKeyBtnClick(key.value, key.keynum);
    hideKeyAndPlate(control, key);
    markHint(control, hinted);
}

/// Moves the letter of another slot into the current slot, which becomes a hint slot.
void moveIntoCurrent(GameControl& control, int source) {
    Letter* from = slotAt(control, source);
    if (!from) return;
    const int hinted = control.nowbtn;
    --control.count;
    control.OnKeyBtnClick(from->value, from->keynum);
    markHint(control, hinted);
    control.valuebook[std::size_t(source)] = 0;
    control.flag[std::size_t(source)] = false;
    from->gameObject().setActive(false);
}

/// A copy of the key's plate shrinks where the plate was, and the board is saved once it has gone.
void shrinkPlateCopy(GameControl& control, int key) {
    if (!control.panelPref) return;
    GameObject* copy = platform::instantiate(*control.panelPref, control.PanelTrans.get());
    if (!copy) return;
    if (KeyBack* plate = copy->getComponent<KeyBack>()) plate->Initial(key);
    if (const GameObject* original = plateOf(control, key)) copy->transform().setLocalScale(original->transform().localScale());
    Ref<GameObject> shrinking(copy);
    platform::Tweens::scale(*copy, 0.0f, kShrinkSeconds)->setEase(platform::Ease::InBack).onComplete([shrinking] {
        if (shrinking) platform::destroy(shrinking.get());
        if (GameControl* now = GameControl::instance()) EmojiBoardSave::SaveGame(*now);
    });
}

/// Taps the key as the player would; its plate's copy shrinks away and the plate goes.
void tapKey(GameControl& control, Letter& key) {
    const int hinted = control.nowbtn;
    key.OnClick();
    if (control.valuebook[std::size_t(hinted)] != 1) return;
    shrinkPlateCopy(control, key.keynum);
    if (GameObject* plate = plateOf(control, key.keynum)) plate->setActive(false);
    markHint(control, hinted);
}

/// On a full board: empties one wrong slot at random and makes it the current one.
void emptyRandomWrongSlot(GameControl& control) {
    std::vector<int> wrong;
    for (int i = 0; i < control.leng; ++i)
        if (!control.flag[std::size_t(i)]) wrong.push_back(i);
    if (wrong.empty()) return;
    control.nowbtn = wrong[std::size_t(platform::Random::range(0, int(wrong.size())))];
    Letter* slot = slotAt(control, control.nowbtn);
    if (!slot) return;
    control.OnValueBtnClick(slot->keynum, slot->valuenum);
    slot->gameObject().setActive(false);
}

/// The full board's fill: the first key if it carries the letter, else a misplaced copy of it on
/// the board, else the next key that carries it. The slot the hint is for.
int fillFullBoard(GameControl& control) {
    emptyRandomWrongSlot(control);
    const int hinted = control.nowbtn;
    const char32_t letter = control.sValue[std::size_t(control.nowbtn)];
    for (const Ref<Letter>& key : control.keybtn) {
        if (carries(key.get(), letter)) {
            fillFromKey(control, *key);
            break;
        }
        if (const int source = slotShowing(control, letter, true); source >= 0) {
            moveIntoCurrent(control, source);
            break;
        }
    }
    return hinted;
}

/// The board with room: the first key that carries the letter, else the first slot that shows it.
/// The slot the hint is for.
int fillEmptySlot(GameControl& control) {
    const int hinted = control.nowbtn;
    const char32_t letter = control.sValue[std::size_t(control.nowbtn)];
    if (Letter* key = keyCarrying(control, letter)) {
        tapKey(control, *key);
    } else if (const int source = slotShowing(control, letter, false); source >= 0) {
        moveIntoCurrent(control, source);
    }
    return hinted;
}

/// Shows a hidden key and its plate at full size at once.
void showAtRest(const GameControl& control, Letter& key) {
    platform::Tweens::kill(&key.gameObject());
    key.isFirstAwake = true;
    key.isClicked = false;
    key.isScaled = false;
    key.gameObject().setActive(true);
    key.transform().setLocalScale({1, 1, 1});
    if (GameObject* plate = plateOf(control, key.keynum)) {
        plate->setActive(true);
        plate->transform().setLocalScale({1, 1, 1});
    }
}

/// Shrinks a shown object to nothing, then hides it.
void shrinkAndHide(GameObject* object) {
    if (!object) return;
    Ref<GameObject> going(object);
    platform::Tweens::scale(*object, 0.0f, kShrinkSeconds)->setEase(platform::Ease::InBack).onComplete([going] {
        if (going) going->setActive(false);
    });
}

/// Every slot letter that no hint placed goes back to its key, and every key and plate hides.
void emptyBoard(GameControl& control) {
    for (int i = 0; i < control.leng; ++i) {
        Letter* slot = slotAt(control, i);
        if (!shown(slot) || slot->isHint) continue;
        Log::info(std::to_string(i));
        control.OnValueBtnClick(slot->keynum, slot->valuenum);
        slot->gameObject().setActive(false);
    }
    for (const Ref<Letter>& key : control.keybtn)
        if (key) key->gameObject().setActive(false);
    for (const Ref<GameObject>& plate : control.panels)
        if (plate) plate->setActive(false);
}

/// One key a letter that an empty slot needs comes back, in slot order.
void bringBackNeededKeys(GameControl& control) {
    for (int i = 0; i < control.leng; ++i) {
        if (control.valuebook[std::size_t(i)] == 1) continue;
        for (const Ref<Letter>& key : control.keybtn)
            if (key && !shown(key.get()) && key->value == control.sValue[std::size_t(i)]) {
                showAtRest(control, *key);
                break;
            }
    }
}

/// The keys no empty slot needs show once more and fall away.
void dropUnneededKeys(GameControl& control) {
    for (const Ref<Letter>& key : control.keybtn) {
        if (!key || shown(key.get())) continue;
        showAtRest(control, *key);
        key->interact = false;
        Log::info(platform::Unicode::toUtf8(std::u32string(1, key->value)));
        shrinkAndHide(&key->gameObject());
        shrinkAndHide(plateOf(control, key->keynum));
    }
}

/// What a meaning hint differs in: its flag, price, text, shower call and reports.
struct MeaningHint {
    bool GameControl::*used;
    int HintShower::*price;
    int standardPrice;
    std::string GameControl::*text;
    void (HintShower::*show)(const std::string&);
    void (*report)();
    void (*reportLevel)(int);
    std::string_view what;
};

void showMeaning(GameControl& control, const MeaningHint& hint) {
    if (control.*hint.used) {
        Log::info("Has used");
        return;
    }
    const int price = priceOf(hint.price, hint.standardPrice);
    if (cannotPay(control, price, true)) return;
    if (HintShower* shower = HintShower::instance()) (shower->*hint.show)(control.*hint.text);
    control.*hint.used = true;
    if (!tutorialOver()) return;
    pay(control, price, hint.what);
    showCoins(control);
    hint.report();
    hint.reportLevel(control.globalLevel());
    EmojiBoardSave::SaveGame(control);
}

} // namespace

void PictureHints::OnMagnifyingGlassClick(GameControl& control) {
    control.totalcoin = core::Wallet::balance();
    if (paused() || !control.boardReady() || control.isWin()) return;
    if (cannotPay(control, priceOf(&HintShower::price1, HintShower::kMagnifierPrice), true)) return;
    control.ResetNowbtn();
    GetHint(control);
    if (platform::Button* trash = control.clearbtn ? control.clearbtn->getComponent<platform::Button>() : nullptr)
        trash->setInteractable(true);
}

void PictureHints::GetHint(GameControl& control) {
    const int price = priceOf(&HintShower::price1, HintShower::kMagnifierPrice);
    if (cannotPay(control, price, true) || control.nowbtn < 0 || control.nowbtn >= control.leng) return;
    const int hinted = control.count == control.leng ? fillFullBoard(control) : fillEmptySlot(control);
    Letter* slot = slotAt(control, hinted);
    if (slot && slot->isHint && control.valuebook[std::size_t(hinted)] == 1) {
        pay(control, price, "magnifier hint");
        showCoins(control);
        slot->GreenBling();
    }
    control.ResetNowbtn();
    FlurryMsg::OnHintUsed();
    FlurryMsg::OnBoostSearchUsed(control.globalLevel());
    playHintClip();
    if (!control.isWin()) EmojiBoardSave::SaveGame(control);
}

void PictureHints::onTrashBinClick(GameControl& control) {
    control.totalcoin = core::Wallet::balance();
    if (paused() || control.hadCleared) return;
    if (cannotPay(control, priceOf(&HintShower::price2, HintShower::kTrashPrice), false)) return;
    control.ResetNowbtn();
    playHintClip();
    ClearOthers(control);
    if (tutorialStep() > 0 && control.clearbtn) control.clearbtn->setActive(false);
}

void PictureHints::ClearOthers(GameControl& control) {
    const int price = priceOf(&HintShower::price2, HintShower::kTrashPrice);
    if (control.hadCleared || cannotPay(control, price, false) || !control.boardReady() || control.isWin()) return;
    emptyBoard(control);
    bringBackNeededKeys(control);
    control.hadCleared = true;
    EmojiBoardSave::SaveGame(control);
    dropUnneededKeys(control);
    pay(control, price, "trash hint");
    showCoins(control);
    FlurryMsg::OnDeleteUsed();
    FlurryMsg::UseBoostDelete(control.globalLevel());
}

void PictureHints::ShowLeft(GameControl& control) {
    showMeaning(control, {&GameControl::getLeft, &HintShower::price3, HintShower::kLeftPrice, &GameControl::left,
                          &HintShower::ShowLeft, &FlurryMsg::OnLeftUsed, &FlurryMsg::UseBoostShow1, "left hint"});
}

void PictureHints::ShowRight(GameControl& control) {
    showMeaning(control, {&GameControl::getRight, &HintShower::price4, HintShower::kRightPrice, &GameControl::right,
                          &HintShower::ShowRight, &FlurryMsg::OnRightUsed, &FlurryMsg::UseBoostShow2, "right hint"});
}

void PictureHints::ResetText() {
    if (HintShower* shower = HintShower::instance()) shower->ResetText();
}

} // namespace picturegame
