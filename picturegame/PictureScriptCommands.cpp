#include "picturegame/PictureScriptCommands.hpp"

#include "core/CutAnim.hpp"
#include "core/GameCommon.hpp"
#include "picturegame/AnimController.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/BoxAnim.hpp"
#include "picturegame/DailyPanel.hpp"
#include "picturegame/Letter.hpp"
#include "picturegame/SuccessPanel.hpp"
#include "picturegame/Tutorial.hpp"
#include "picturegame/hand.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Screen.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace picturegame {
namespace {

using platform::Vec2;

constexpr double kWaitSeconds = 15.0;

bool paused() {
    const core::GameCommon* common = core::GameCommon::single().get();
    return common && common->pause;
}

/// A tile that is on screen, grown in and takes a tap.
bool atRest(const Letter& tile) {
    return tile.gameObject().activeInHierarchy() && tile.interact && !tile.isScaled && tile.tappable() &&
           tile.transform().localScale().x > 0.9f;
}

/// The board's pop-in has ended: every slot plate has grown to the answer row's scale and no
/// slot letter is still growing.
bool poppedIn(const GameControl& control) {
    const float full = AnimController::boardScale();
    for (const auto& plate : control.vpanels)
        if (plate && (platform::Tweens::isTweening(plate.get()) || plate->transform().localScale().x < 0.99f * full))
            return false;
    for (const auto& slot : control.valuebtn)
        if (slot && platform::Tweens::isTweening(&slot->gameObject())) return false;
    return true;
}

/// The board takes taps: laid out and popped in, not won, not paused, every shown key at rest.
bool boardTakesTaps() {
    const GameControl* control = GameControl::instance();
    if (!control || !control->boardReady() || control->isWin() || paused() || core::CutAnim::blocking()) return false;
    for (const auto& key : control->keybtn)
        if (key && key->gameObject().activeInHierarchy() && !atRest(*key)) return false;
    return poppedIn(*control);
}

/// The first shown key of a letter, or null.
Letter* shownKey(char32_t letter) {
    const GameControl* control = GameControl::instance();
    if (!control) return nullptr;
    for (const auto& key : control->keybtn)
        if (key && key->value == letter && key->gameObject().activeInHierarchy() && !key->isClicked) return key.get();
    return nullptr;
}

/// Taps an object through the input path; fails the script with `missing` when it is not on the screen.
platform::Routine tapOn(platform::ScriptRunner& r, platform::GameObject* object, std::string missing) {
    const auto& locate = platform::ScriptRunner::screenLocator();
    const std::optional<Vec2> point = object && locate ? locate(*object) : std::nullopt;
    if (!point) {
        r.fail(missing);
        co_return;
    }
    std::vector<Vec2> tap{*point};
    co_await platform::ScriptRunner::pointerPath(std::move(tap), true);
}

/// Taps a tile through the input path and waits for the board to take taps again.
platform::Routine tapTile(platform::ScriptRunner& r, Letter& tile) {
    bool held = false;
    const platform::Ref<Letter> shown(&tile);
    std::function<bool()> resting = [shown] { return !shown || atRest(*shown); };
    co_await platform::ScriptRunner::waitFor(std::move(resting), kWaitSeconds, held);
    if (!shown) co_return;
    const auto& locate = platform::ScriptRunner::screenLocator();
    const std::optional<Vec2> point = locate ? locate(tile.gameObject()) : std::nullopt;
    if (!point) {
        r.fail("the tile of \"" + platform::Unicode::toUtf8(std::u32string(1, tile.value)) + "\" is not on the screen");
        co_return;
    }
    std::vector<Vec2> tap{*point};
    co_await platform::ScriptRunner::pointerPath(std::move(tap), true);
    std::function<bool()> settled = [] {
        const GameControl* control = GameControl::instance();
        if (!control) return true;
        for (const auto& group : {&control->keybtn, &control->valuebtn})
            for (const auto& t : *group)
                if (t && t->isScaled) return false;
        return true;
    };
    co_await platform::ScriptRunner::waitFor(std::move(settled), kWaitSeconds, held);
}

platform::Routine waitForBoard(platform::ScriptRunner& r, bool& ready) {
    std::function<bool()> takes = boardTakesTaps;
    co_await platform::ScriptRunner::waitFor(std::move(takes), kWaitSeconds, ready);
    if (!ready) r.fail("no picture board takes taps");
}

/// Taps the keys of the letters in order into the empty slots.
platform::Routine typeLetters(platform::ScriptRunner& r, std::u32string letters) {
    for (char32_t letter : letters) {
        Letter* key = shownKey(letter);
        if (!key) {
            r.fail("no shown key of \"" + platform::Unicode::toUtf8(std::u32string(1, letter)) + "\"");
            co_return;
        }
        co_await tapTile(r, *key);
        if (r.failed()) co_return;
    }
}

/// Taps every filled slot whose letter is wrong, freeing it.
platform::Routine freeWrongSlots(platform::ScriptRunner& r) {
    const GameControl* control = GameControl::instance();
    for (std::size_t i = 0; control && i < control->valuebtn.size(); ++i) {
        Letter* slot = control->valuebtn[i].get();
        if (!slot || control->valuebook[i] != 1 || control->flag[i]) continue;
        co_await tapTile(r, *slot);
        if (r.failed()) co_return;
        control = GameControl::instance();
    }
}

/// The letters the empty slots need, in slot order.
std::u32string missingLetters(const GameControl& control) {
    std::u32string missing;
    for (std::size_t i = 0; i < control.valuebook.size() && i < control.sValue.size(); ++i)
        if (control.valuebook[i] == 0) missing += control.sValue[i];
    return missing;
}

/// The level-complete panel's Next once it has grown in and takes a tap.
platform::GameObject* tappableNext() {
    const SuccessPanel* panel = SuccessPanel::current();
    platform::GameObject* next = panel && panel->gameObject().activeInHierarchy() ? panel->next.get() : nullptr;
    if (!next || !next->activeInHierarchy() || next->transform().localScale().x < 0.99f) return nullptr;
    const platform::Button* button = next->getComponent<platform::Button>();
    return button && button->interactable() ? next : nullptr;
}

/// The panel's reward chest waits for its opening tap.
bool chestWaits() {
    const SuccessPanel* panel = SuccessPanel::current();
    return panel && panel->boxAnim && panel->boxAnim->isActive;
}

/// The chest has paid and gone back to rest.
bool chestDone() {
    const SuccessPanel* panel = SuccessPanel::current();
    return !panel || !panel->boxAnim || !panel->boxAnim->gameObject().activeSelf();
}

/// Taps the middle of the screen.
platform::Routine tapScreen() {
    std::vector<Vec2> tap{{float(platform::Screen::width()) / 2, float(platform::Screen::height()) / 2}};
    co_await platform::ScriptRunner::pointerPath(std::move(tap), true);
}

/// Waits for Next; when the reward chest comes up first, opens it and waits for its credit.
platform::Routine waitForNext(bool& held) {
    std::function<bool()> offered = [] { return tappableNext() || chestWaits(); };
    co_await platform::ScriptRunner::waitFor(std::move(offered), kWaitSeconds, held);
    if (!held || tappableNext()) co_return;
    co_await tapScreen();
    co_await platform::ScriptRunner::waitFor(chestDone, kWaitSeconds, held);
    if (!held) co_return;
    co_await platform::ScriptRunner::waitFor(tappableNext, kWaitSeconds, held);
}

/// The sign-in calendar has come up in place of the next level; its Sign lays that level out.
bool calendarShown() {
    const DailyPanel* calendar = DailyPanel::inScene();
    return calendar && calendar->gameObject().activeInHierarchy();
}

platform::Routine solvePictureCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 1) {
        r.fail("usage: solve-picture");
        co_return;
    }
    bool held = false;
    co_await waitForBoard(r, held);
    if (!held) co_return;
    co_await freeWrongSlots(r);
    if (r.failed()) co_return;
    const GameControl* control = GameControl::instance();
    const int level = control->globalLevel();
    co_await typeLetters(r, missingLetters(*control));
    if (r.failed()) co_return;
    co_await waitForNext(held);
    const platform::Scene* scene = &platform::SceneManager::activeScene();
    co_await tapOn(r, held ? tappableNext() : nullptr, "the won level offered no Next");
    if (r.failed()) co_return;
    std::function<bool()> movedOn = [scene, level] {
        if (&platform::SceneManager::activeScene() != scene || calendarShown()) return true;
        const GameControl* now = GameControl::instance();
        return now && now->globalLevel() != level && boardTakesTaps();
    };
    co_await platform::ScriptRunner::waitFor(std::move(movedOn), kWaitSeconds, held);
    if (!held) r.fail("after Next neither the next level, the sign-in calendar nor another scene came up");
}

platform::Routine typePictureCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 2) {
        r.fail("usage: type-picture LETTERS");
        co_return;
    }
    bool held = false;
    co_await waitForBoard(r, held);
    if (!held) co_return;
    co_await typeLetters(r, platform::Unicode::toUtf32(line.words[1]));
}

/// The slots as text, "_" for an empty one.
std::string slotText(const GameControl& control) {
    std::string text;
    for (std::size_t i = 0; i < control.valuebtn.size(); ++i) {
        const Letter* slot = control.valuebtn[i].get();
        if (slot && i < control.valuebook.size() && control.valuebook[i] == 1) platform::Unicode::appendUtf8(text, slot->value);
        else text += '_';
    }
    return text;
}

platform::Routine expectSlotsCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    const GameControl* control = GameControl::instance();
    if (line.words.size() != 2) r.fail("usage: expect-slots TEXT");
    else if (!control) r.fail("no picture board");
    else if (slotText(*control) != line.words[1]) r.fail("the slots show \"" + slotText(*control) + "\", expected \"" + line.words[1] + "\"");
    co_return;
}

/// The hint button a script names, or null for an unknown name.
platform::Ref<platform::GameObject> GameControl::*hintButton(const std::string& name) {
    if (name == "magnifier") return &GameControl::hintBtn;
    if (name == "trash") return &GameControl::clearbtn;
    if (name == "left") return &GameControl::leftbtn;
    if (name == "right") return &GameControl::rightbtn;
    return nullptr;
}

/// No tile, plate or plate copy of the board is still moving.
bool hintSettled() {
    const GameControl* control = GameControl::instance();
    if (!control) return true;
    for (const auto& group : {&control->keybtn, &control->valuebtn})
        for (const auto& tile : *group)
            if (tile && (tile->isScaled || platform::Tweens::isTweening(&tile->gameObject()))) return false;
    for (const auto& plate : control->panels)
        if (plate && platform::Tweens::isTweening(plate.get())) return false;
    // The magnifier's shrinking plate copy is destroyed once the board has been saved.
    return !control->PanelTrans || control->PanelTrans->childCount() <= int(control->panels.size());
}

platform::Routine pictureHintCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    const auto member = line.words.size() == 2 ? hintButton(line.words[1]) : nullptr;
    if (!member) {
        r.fail("usage: picture-hint magnifier|trash|left|right");
        co_return;
    }
    bool held = false;
    co_await waitForBoard(r, held);
    if (!held) co_return;
    co_await tapOn(r, (GameControl::instance()->*member).get(), "the " + line.words[1] + " hint button is not on the screen");
    if (r.failed()) co_return;
    std::function<bool()> settled = hintSettled;
    co_await platform::ScriptRunner::waitFor(std::move(settled), kWaitSeconds, held);
    if (!held) r.fail("the board did not settle after the " + line.words[1] + " hint");
}

/// What the tutorial's hand points at once it can take the tap (shown, still, not paused), or null.
platform::GameObject* handTarget() {
    const Tutorial* tutorial = Tutorial::instance();
    const hand* pointing = tutorial ? tutorial->pointingHand() : nullptr;
    platform::GameObject* target = pointing ? pointing->target.get() : nullptr;
    if (!target || !target->activeInHierarchy() || platform::Tweens::isTweening(target) || paused()) return nullptr;
    const Letter* tile = target->getComponent<Letter>();
    return !tile || atRest(*tile) ? target : nullptr;
}

platform::Routine tapHandCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 1) {
        r.fail("usage: tap-hand");
        co_return;
    }
    bool held = false;
    std::function<bool()> pointed = [] { return handTarget() != nullptr; };
    co_await platform::ScriptRunner::waitFor(std::move(pointed), kWaitSeconds, held);
    platform::GameObject* target = held ? handTarget() : nullptr;
    const std::string name = target ? target->name() : std::string();
    const platform::Ref<hand> pointing(target ? Tutorial::instance()->pointingHand() : nullptr);
    co_await tapOn(r, target, "the tutorial's hand points at nothing on the screen");
    if (r.failed()) co_return;
    // The tutorial hides the hand once the step is done; then the board settles.
    std::function<bool()> movedOn = [pointing] { return (!pointing || !pointing->gameObject().activeInHierarchy()) && hintSettled(); };
    co_await platform::ScriptRunner::waitFor(std::move(movedOn), kWaitSeconds, held);
    if (!held) r.fail("the tutorial did not move on after the tap on " + name);
}

} // namespace

void addPictureScriptCommands() {
    platform::ScriptRunner::addCommand("picture-hint", pictureHintCommand);
    platform::ScriptRunner::addCommand("solve-picture", solvePictureCommand);
    platform::ScriptRunner::addCommand("type-picture", typePictureCommand);
    platform::ScriptRunner::addCommand("expect-slots", expectSlotsCommand);
    platform::ScriptRunner::addCommand("tap-hand", tapHandCommand);
}

} // namespace picturegame
