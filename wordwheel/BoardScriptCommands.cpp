/*
 * Registers script commands that play a letter-wheel board and check what it shows. The commands
 * that play wait until the board or popup can take input, turn letters or a button into screen
 * points and send those through the runner's pointer path, so the game reacts as it would to a
 * finger; most then wait for a visible answer. The expect commands read the board, the stored
 * prefs, the wallet or the current popup. State is shared through the game's singletons, which can
 * change during a wait, so conditions look them up afresh. Problems are reported through the
 * runner's fail, followed by an early return where later steps depend on them.
 */
#include "wordwheel/BoardScriptCommands.hpp"

#include "core/CutAnim.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/scjinbi.hpp"
#include "core/tanchuang.hpp"
#include "picturegame/ShoppingPanel.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "wordwheel/DictionaryItem.hpp"
#include "wordwheel/Epanl.hpp"
#include "wordwheel/LevelDictionaryPanel.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Mulhint.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Skiplevel.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/FrogAndUFO.hpp"
#include "wordwheel/Frogyd.hpp"
#include "wordwheel/buyKeyYd.hpp"
#include "wordwheel/finishparent.hpp"
#include "wordwheel/hintyd.hpp"
#include "wordwheel/huaciYd.hpp"
#include "wordwheel/valueKeyarry.hpp"

#include <algorithm>
#include <charconv>
#include <functional>

namespace wordwheel {
namespace {

using platform::Vec2;

// The wheel keys on screen: a board's from its key list, since a guide may hold some of them
// above the dim panel, out of the key panel; without a board (the pieces' harness) the shown keys
// under the pool's key panel.
std::vector<KeyParent*> wheelKeys() {
    std::vector<KeyParent*> found;
    // Keys that are missing or inactive in the hierarchy are dropped here, for both sources below,
    // so callers can dereference each pointer they get.
    const auto shown = [&found](KeyParent* key) {
        if (key && key->gameObject().activeInHierarchy()) found.push_back(key);
    };
    // A running board decides alone: its list is returned even when no key in it is shown, and the
    // pool is not consulted.
    if (const GameScene* board = GameScene::single.get()) {
        for (const platform::Ref<KeyParent>& held : board->keylist) shown(held.get());
        return found;
    }
    // Without a pool or its key panel the loop does not run and the result is empty, which
    // keyPoints then reports as a letter without a free key.
    const valueKeyarry* pool = valueKeyarry::single.get();
    const platform::GameObject* panel = pool ? pool->keyPanl.get() : nullptr;
    for (int i = 0; panel && i < panel->childCount(); ++i) shown(panel->child(i)->getComponent<KeyParent>());
    return found;
}

// Whether a guide holds the key out of its panel, where its place is the guide's.
bool heldByGuide(const KeyParent& key) {
    // A key counts as held when its parent is something other than the pool's key panel. Without a
    // pool or panel the answer is false, so keysAtRest goes on to compare the key's position.
    const valueKeyarry* pool = valueKeyarry::single.get();
    return pool && pool->keyPanl && key.gameObject().parent() != pool->keyPanl.get();
}

// The screen points of the keys spelling the letters, each key used once; false (with the
// reason) when a letter has no free key or a key is off the screen.
bool keyPoints(const std::string& letters, std::vector<Vec2>& points, std::string& reason) {
    // This is a working copy from which each matched key is erased, so a repeated letter needs a
    // second key: "noon" takes two different "n" keys and two different "o" keys, and fails on a
    // wheel that has one "o".
    std::vector<KeyParent*> free = wheelKeys();
    const auto& locate = platform::ScriptRunner::screenLocator();
    // The text is split into letters, not bytes, so a letter that takes several bytes in UTF-8 is
    // still compared whole with the key's text.
    for (const std::string& letter : platform::Unicode::letters(letters)) {
        auto key = std::find_if(free.begin(), free.end(), [&](const KeyParent* k) { return k->tvalue() == letter; });
        // The point stays empty in three cases: no free key has the letter, no locator is set, or
        // the locator finds no place on the screen. The reason below tells the first case apart
        // from the other two.
        std::optional<Vec2> point = key != free.end() && locate ? locate((*key)->gameObject()) : std::nullopt;
        if (!point) {
            reason = key == free.end() ? "no free wheel key for \"" + letter + "\"" : "the key of \"" + letter + "\" is not on the screen";
            return false;
        }
        // Points are added as the letters are matched, so after a failure the vector may hold the
        // first few letters. Callers must use it only when the result is true.
        points.push_back(*point);
        free.erase(key);
    }
    return true;
}

// Limit in seconds for a single wait on the board, the level-complete popup, a guide or the
// bonus-word panel. A command with several waits can therefore run longer than this in total.
constexpr double kSolveTimeout = 15.0;
// A video action waits out the rewarded video's countdown (the desktop network's 15 s) as well.
constexpr double kVideoTimeout = kSolveTimeout + 20.0;

// Accepts a whole, non-negative decimal number and nothing around it. "12" gives 12; "12x" fails
// because parsing stops before the end, "-3" fails the sign test, and empty or overflowing text
// fails through the error code. The output may already have been written when the result is false,
// so it must not be used then.
bool parseCount(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && out >= 0;
}


// Tells whether the board can take a swipe now: it exists, is not solved, has keys, is not covered
// by the curtain, and each key has landed. It is the starting condition of the commands that play
// the board, and finishLevel uses it to recognise that the next level is set up. It is a snapshot,
// so it has to be asked again after any wait.
bool keysAtRest() {
    const GameScene* board = GameScene::single.get();
    // Until the scene curtain's blocker goes, a touch lands on it, not on the board.
    if (!board || board->sucflag || board->keylist.empty() || core::CutAnim::blocking()) return false;
    // A key waiting for its intro flight sits unscaled in the centre; it is ready once it has landed.
    return std::all_of(board->keylist.begin(), board->keylist.end(), [](const platform::Ref<KeyParent>& key) {
        // A missing, shuffling or still small key makes the whole board not ready. The scale test
        // comes before the guide test, so a key held by a guide must also have reached at least
        // half size.
        const KeyParent* k = key.get();
        if (!k || k->shuffleflag || k->transform().localScale().x < 0.5f) return false;
        // The guide decides where this key sits, so comparing it with its wheel place would keep
        // the board unready for as long as the guide is up.
        if (heldByGuide(*k)) return true;
        // At rest means less than one unit from the target lastV, which tolerates rounding at the
        // end of a flight. A key at 100/50 with its target at 100.6/50.6 is about 0.85 away and
        // counts as landed.
        const Vec2 at = k->Rect ? k->Rect->transform().anchoredPosition() : k->transform().anchoredPosition();
        return (at - k->lastV).length() < 1.0f;
    });
}

// What the board is doing, for a failing line.
std::string boardState() {
    // Lists the level, whether it is solved, and for each key its letter, current place, target
    // place and scale. These are the values keysAtRest tests, so a timed-out wait can be traced to
    // the key that held it up. Coordinates are cut to whole numbers, so a difference below one
    // unit may not show.
    const GameScene* board = GameScene::single.get();
    if (!board) return "no board";
    std::string text = "level " + std::to_string(core::ShareClass::guan) + (board->sucflag ? ", solved" : ", playing");
    for (const platform::Ref<KeyParent>& key : board->keylist) {
        const KeyParent* k = key.get();
        if (!k) continue;
        const Vec2 at = k->transform().anchoredPosition();
        text += ", " + k->tvalue() + (k->shuffleflag ? " flying" : "") + " at " + std::to_string(int(at.x)) + "/" +
                std::to_string(int(at.y)) + " for " + std::to_string(int(k->lastV.x)) + "/" + std::to_string(int(k->lastV.y)) +
                " scale " + std::to_string(k->transform().localScale().x);
    }
    return text;
}

// ---- the level-complete popup ----

const std::vector<std::string> kPopupActions{"next", "double", "hintoff", "definitions"};

// Both commands that end in finishLevel check their word here first, because popupButton treats a
// word it does not know as "next".
bool knownPopupAction(const std::string& action) {
    return std::find(kPopupActions.begin(), kPopupActions.end(), action) != kPopupActions.end();
}

// The open level-complete popup once its Next may be used; null before.
finishparent* readyPopup() {
    // nextflag is required besides visibility, so a popup that is on the screen but has not yet
    // released its Next is still reported as null.
    finishparent* popup = finishparent::Instance.get();
    return popup && popup->gameObject().activeInHierarchy() && popup->nextflag ? popup : nullptr;
}

// Whether a group of the popup's buttons has popped in.
bool poppedIn(const platform::GameObject* group) {
    // The scale is compared with 0.999 instead of 1 because a scaling animation may end a rounding
    // error short. Tapping earlier could miss, as the button would still be growing.
    return group && group->activeInHierarchy() && group->transform().localScale().x > 0.999f;
}

// A video button that takes a tap in a group on show; null otherwise.
platform::GameObject* videoButton(const platform::Ref<platform::Button>& button) {
    // Checks the button first and its parent group second. A button that takes taps but sits in a
    // hidden or still growing group gives null, which finishLevel reports as a missing button.
    platform::GameObject* object = button && button->interactable() ? &button->gameObject() : nullptr;
    return object && poppedIn(object->parent()) ? object : nullptr;
}

// The popup's button for an action: Next of whichever group is on show, a video button or the
// definitions button.
platform::GameObject* popupButton(const finishparent& popup, const std::string& action) {
    // The two video actions and the definitions button each have one fixed button. Null means that
    // this popup does not offer the action at the moment.
    if (action == "double") return videoButton(popup.VedioBtn);
    if (action == "hintoff") return videoButton(popup.HintOffVedioBtn);
    if (action == "definitions") {
        platform::GameObject* button = popup.LevelDictionaryButton.get();
        return button && button->activeInHierarchy() ? button : nullptr;
    }
    // Handles "next". Next exists in three groups, and the first one that has fully popped in
    // supplies it, so the caller need not know which layout the popup chose.
    for (const platform::Ref<platform::GameObject>* group : {&popup.nextbtn, &popup.nextbtnAndRewardbtn, &popup.nextbtnAndHintOffbtn})
        if (poppedIn(group->get())) return (*group)->findChild("Next");
    return nullptr;
}

// Waits for the level-complete popup, taps its button for the action and waits until the next
// level is set up, another scene shows or another popup (the definitions pager) is on top.
// The action is the caller's named local: g++ 12 destroys a temporary argument of an awaited call twice.
platform::Routine finishLevel(platform::ScriptRunner& r, const std::string& action, int level) {
    bool held = false;
    // The condition is a named local moved into the call, because of the double destruction
    // described above. Keep this form for each wait in the file: a lambda written directly in the
    // argument list would create such a temporary.
    std::function<bool()> ready = [] { return readyPopup() != nullptr; };
    co_await platform::ScriptRunner::waitFor(std::move(ready), kSolveTimeout, held);
    // The popup is looked up again after the wait, since waitFor only reports through held whether
    // the condition was met and hands back no object.
    finishparent* popup = readyPopup();
    if (!held || !popup) {
        r.fail("the level-complete popup did not offer Next");
        co_return;
    }
    platform::GameObject* button = popupButton(*popup, action);
    const auto& locate = platform::ScriptRunner::screenLocator();
    std::optional<Vec2> point = button && locate ? locate(*button) : std::nullopt;
    if (!point) {
        r.fail("the level-complete popup shows no button for \"" + action + "\"");
        co_return;
    }
    // The scene and the popup are remembered before the tap, so the condition below can tell a
    // change from the state the tap started in. The popup is kept as a Ref and tested before each
    // use, because it may be gone while the wait goes on.
    const platform::Scene* scene = &platform::SceneManager::activeScene();
    const platform::Ref<finishparent> shown(popup);
    std::vector<Vec2> tap{*point};
    co_await platform::ScriptRunner::pointerPath(std::move(tap), true);
    // There are three ways to have moved on: the active scene is a different object, the popup is
    // still shown but is no longer the current one, or the level number has changed and the new
    // keys have landed. For level 7, seeing 8 is not enough while the keys are still flying, since
    // a following swipe would start too early.
    std::function<bool()> movedOn = [level, scene, shown] {
        const GameScene* now = GameScene::single.get();
        if (&platform::SceneManager::activeScene() != scene) return true;
        if (shown && shown->gameObject().activeInHierarchy() && core::tanchuang::nowPopup() != shown.get()) return true;
        return now && core::ShareClass::guan != level && keysAtRest();
    };
    // Only the two rewarded actions get the longer limit, 15 + 20 = 35 seconds. The others give up
    // after 15.
    const bool video = action == "double" || action == "hintoff";
    co_await platform::ScriptRunner::waitFor(std::move(movedOn), video ? kVideoTimeout : kSolveTimeout, held);
    if (!held) r.fail("after \"" + action + "\" the next level was not set up (" + boardState() + ")");
}

// ---- the guides ----

// The template name of the current popup; empty when no popup is current.
std::string currentPopup() { return core::tanchuang::nowPopup() ? core::tanchuang::tcName().value_or("") : std::string(); }

// Names the popups that passGuide knows how to dismiss. Another popup, such as the skip offer,
// ends the loop in passGuides and stays up. A new guide needs an entry here and, unless it is
// passed by a swipe, a control in guideControl.
bool isGuide(const std::string& name) {
    return name == huaciYd::kTemplate || name == GameScene::kHintGuide || name == Frogyd::kTemplate || name == buyKeyYd::kTemplate;
}

// Taps the middle of an object through the input path; false when it is not on the screen.
platform::Routine tapObject(platform::GameObject* object, bool& tapped) {
    // The result goes into the caller's variable, which must live until this routine ends;
    // awaiting it directly ensures that. A null object is accepted and gives false without any
    // input being sent.
    const auto& locate = platform::ScriptRunner::screenLocator();
    const std::optional<Vec2> at = object && locate ? locate(*object) : std::nullopt;
    tapped = at.has_value();
    if (!tapped) co_return;
    std::vector<Vec2> tap{*at};
    co_await platform::ScriptRunner::pointerPath(std::move(tap), true);
}

// The control a player uses to pass the guide: the hint or letter-hint button, the creature
// guide's close, the letter-count button and then the guide's own button once it takes taps.
platform::GameObject* guideControl(const std::string& name) {
    // Returns null while the control is absent or not ready, and passGuide waits on exactly that.
    // The swipe guide has no entry, since it is passed by swiping a word.
    const Mulhint* reveal = Mulhint::single.get();
    // One template serves both hint guides, so the template name does not say which button is
    // meant; hintyd::type does.
    if (name == GameScene::kHintGuide && reveal)
        return hintyd::type == hintyd::kLetterHintGuide ? reveal->mulhintTran.get() : reveal->hintTran.get();
    if (name == Frogyd::kTemplate) {
        const core::tanchuang* popup = core::tanchuang::nowPopup();
        return popup ? popup->gameObject().findChild("OK") : nullptr;
    }
    // This guide takes two taps in turn. While its flag is set the board's letter-count button is
    // the target; afterwards it is the guide's own button, and only once that is interactable. The
    // loop in passGuide asks again after each tap and so follows the change.
    if (name == buyKeyYd::kTemplate) {
        const buyKeyYd* guide = buyKeyYd::single.get();
        if (buyKeyYd::flag) return GameScene::single && GameScene::single->buykeyobj ? &GameScene::single->buykeyobj->gameObject() : nullptr;
        return guide && guide->thisbtn && guide->thisbtn->interactable() ? &guide->gameObject() : nullptr;
    }
    return nullptr;
}

// Passes the current guide as a player would and waits until it has gone; false (with the
// reason) when it cannot.
platform::Routine passGuide(std::string& failure) {
    // The name is copied at the start and stays the reference for the whole routine: the guide has
    // gone as soon as the current popup's name differs, even if another guide has taken its place.
    const std::string name = currentPopup();
    bool held = false;
    if (name == huaciYd::kTemplate) {
        const GameScene* board = GameScene::single.get();
        // The swipe guide is answered with the first answer word. keyPoints finds its keys through
        // the board's list, so keys that the guide has lifted out of the panel are included.
        std::vector<Vec2> points;
        if (!board || board->vstr.empty() || !keyPoints(board->vstr.front(), points, failure)) co_return;
        co_await platform::ScriptRunner::pointerPath(std::move(points), true);
    } else {
        // The other guides are tapped until they go, as one may need more than one tap. This end
        // time is checked between taps, while the wait inside has its own limit of the same
        // length.
        const double end = platform::Time::unscaledTime() + kSolveTimeout;
        while (currentPopup() == name && platform::Time::unscaledTime() < end) {
            // The condition also holds when the guide has gone by itself. Without that part a
            // guide that closes late would leave the wait running to its limit for a control that
            // no longer comes.
            std::function<bool()> ready = [name] { return currentPopup() != name || guideControl(name); };
            co_await platform::ScriptRunner::waitFor(std::move(ready), kSolveTimeout, held);
            if (currentPopup() != name) break;
            bool tapped = false;
            co_await tapObject(guideControl(name), tapped);
            if (!tapped) {
                failure = "the guide \"" + name + "\" shows nothing to tap";
                co_return;
            }
            // Gives the game a frame to act on the tap before the popup name and the control are
            // read again; otherwise the same button could be tapped twice.
            co_await platform::nextFrame();
        }
    }
    // Covers both branches: the swipe guide may take time to close after the swipe, and the loop
    // above may have ended on its time limit with the guide still up.
    std::function<bool()> gone = [name] { return currentPopup() != name; };
    co_await platform::ScriptRunner::waitFor(std::move(gone), kSolveTimeout, held);
    if (!held) failure = "the guide \"" + name + "\" stayed up";
}

// Passes every guide that is up, one after the other.
platform::Routine passGuides(std::string& failure) {
    // The name is read again after each guide, so one that opens when the previous one closes is
    // passed too. The first failure ends the loop and is left in the string for the caller.
    for (std::string name = currentPopup(); failure.empty() && isGuide(name); name = currentPopup()) co_await passGuide(failure);
}

// Plays a whole level: waits for the board, passes its guides, swipes the answer words still open
// and then takes the popup's button. The first word of the line is the command itself, so two
// words mean that an action was given; without one it is "next".
platform::Routine solveLevelCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    const std::string action = line.words.size() == 2 ? line.words[1] : "next";
    if (line.words.size() > 2 || !knownPopupAction(action)) {
        r.fail("usage: solve-level [next|double|hintoff|definitions]");
        co_return;
    }
    bool held = false;
    std::function<bool()> ready = keysAtRest;
    co_await platform::ScriptRunner::waitFor(std::move(ready), kSolveTimeout, held);
    GameScene* board = GameScene::single.get();
    if (!held || !board) {
        r.fail("no letter-wheel board ready to play");
        co_return;
    }
    // Read before anything is played, because finishLevel recognises the next level by this number
    // having changed.
    const int level = core::ShareClass::guan;
    // A guide opens a frame after the set-up; the player passes it before playing on.
    co_await platform::nextFrame();
    // Filled by passGuides through a reference. The board is fetched again in the test below, as
    // the earlier pointer may no longer be valid after those waits.
    std::string failure;
    co_await passGuides(failure);
    if (!failure.empty() || !(board = GameScene::single.get())) {
        r.fail(failure.empty() ? "the board went while its guides were passed" : failure);
        co_return;
    }
    // The list is copied so that the loop does not depend on the board's own vector staying
    // unchanged while swipes are awaited.
    const std::vector<std::string> words = board->vstr;
    for (const std::string& word : words) {
        // Found words are looked up before each swipe, so a word restored from saved progress or
        // swiped to pass a guide is not played a second time.
        if (std::find(board->vstrF.begin(), board->vstrF.end(), word) != board->vstrF.end()) continue;
        std::vector<Vec2> points;
        std::string reason;
        if (!keyPoints(word, points, reason)) {
            r.fail(reason);
            co_return;
        }
        co_await platform::ScriptRunner::pointerPath(std::move(points), true);
    }
    co_await finishLevel(r, action, level);
}

// Does only the last part of solve-level, for a script that has solved the board by other
// commands. The action is required here, and the level number is taken before the tap so that
// finishLevel can see it change.
platform::Routine levelCompleteCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 2 || !knownPopupAction(line.words[1])) {
        r.fail("usage: level-complete next|double|hintoff|definitions");
        co_return;
    }
    const std::string action = line.words[1];
    const int level = core::ShareClass::guan;
    co_await finishLevel(r, action, level);
}

// The first answer word of the running board not found yet; empty when none.
std::string firstOpenWord(const GameScene& board) {
    for (const std::string& word : board.vstr)
        if (std::find(board.vstrF.begin(), board.vstrF.end(), word) == board.vstrF.end()) return word;
    return {};
}

// Once the keys are at rest, swipes the word `pick` chooses (empty, with the reason, for none).
platform::Routine swipeChosenWord(platform::ScriptRunner& r, std::function<std::string(std::string& reason)> pick) {
    // Shared by the commands that swipe a word they pick themselves. The choice is made only after
    // the keys have landed, so it reflects the board as it is then. The routine returns when the
    // swipe has been sent and does not check whether the board accepted the word; expect-found can
    // do that.
    bool held = false;
    std::function<bool()> ready = keysAtRest;
    co_await platform::ScriptRunner::waitFor(std::move(ready), kSolveTimeout, held);
    std::string reason;
    const std::string word = held ? pick(reason) : std::string();
    std::vector<Vec2> points;
    // The tests run in this order so that keyPoints is not called without a word. An empty word
    // keeps the reason set by pick, while a failure in keyPoints replaces it with the letter that
    // could not be placed.
    if (!held || word.empty() || !keyPoints(word, points, reason)) {
        r.fail(held ? reason : "no letter-wheel board ready to play");
        co_return;
    }
    co_await platform::ScriptRunner::pointerPath(std::move(points), true);
}

platform::Routine swipeWordCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 1) {
        r.fail("usage: swipe-word");
        co_return;
    }
    // The reason is set before the search and matters only if no word comes back, so it is
    // harmless when one does. The same pattern is used by the other commands that go through
    // swipeChosenWord.
    std::function<std::string(std::string&)> pick = [](std::string& reason) {
        reason = "no answer word left to swipe";
        const GameScene* board = GameScene::single.get();
        return board ? firstOpenWord(*board) : std::string();
    };
    co_await swipeChosenWord(r, std::move(pick));
}

// Checks the number of found words first and then that each of them is really shown on the board.
// It looks once without waiting, so the script has to allow time for the letters to land.
platform::Routine expectFoundCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    int expected = 0;
    if (line.words.size() != 2 || !parseCount(line.words[1], expected)) {
        r.fail("usage: expect-found COUNT");
        co_return;
    }
    const GameScene* board = GameScene::single.get();
    if (!board) {
        r.fail("no letter-wheel board");
        co_return;
    }
    if (int(board->vstrF.size()) != expected) {
        r.fail(std::to_string(board->vstrF.size()) + " words found, expected " + line.words[1]);
        co_return;
    }
    for (const std::string& word : board->vstrF) {
        // vstr and valuearr run in parallel: the word at index i owns the cells at index i. A word
        // missing from vstr, or one without a row of cells, therefore counts as not shown. The
        // loop goes on after a failure, so each faulty word is named.
        const auto at = std::find(board->vstr.begin(), board->vstr.end(), word);
        const std::size_t i = std::size_t(at - board->vstr.begin());
        const bool shown = at != board->vstr.end() && i < board->valuearr.size() &&
                           std::all_of(board->valuearr[i].begin(), board->valuearr[i].end(),
                                       [](const ValueParent* cell) { return cell->Vtype == GameScene::kFilled; });
        if (!shown) r.fail("\"" + word + "\" is found but its cells are not filled");
    }
}

// Compares the stored prefs with the line, not the running board, so it checks what a restart
// would read. "saved" asks only whether the key for the found words exists and says nothing about
// its contents.
platform::Routine expectProgressCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    int finished = 0, current = 0;
    const bool wellFormed = line.words.size() == 4 && parseCount(line.words[1], finished) &&
                            parseCount(line.words[2], current) && (line.words[3] == "saved" || line.words[3] == "none");
    if (!wellFormed) {
        r.fail("usage: expect-progress FINISHED CURRENT saved|none");
        co_return;
    }
    using core::ShareClass;
    const int storedFinished = platform::Prefs::getInt(ShareClass::FINISHNUM());
    const int storedCurrent = platform::Prefs::getInt(ShareClass::NOWL());
    const bool saved = platform::Prefs::hasKey(ShareClass::FINISHWORD());
    if (storedFinished != finished || storedCurrent != current || saved != (line.words[3] == "saved"))
        r.fail("stored " + std::to_string(storedFinished) + " finished, level " + std::to_string(storedCurrent) +
               (saved ? ", progress saved" : ", no progress saved"));
}

// Swipes the given letters at once, without waiting for the keys to rest and without asking
// whether they form a word. With "hold" the finger stays down at the last key, so a script can
// look at the board in the middle of a swipe.
platform::Routine swipeCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    const std::size_t args = line.words.size() - 1;
    const bool hold = args == 2 && line.words[2] == "hold";
    if (args < 1 || args > 2 || (args == 2 && !hold)) {
        r.fail("usage: swipe LETTERS [hold]");
        co_return;
    }
    std::vector<Vec2> points;
    std::string reason;
    if (!keyPoints(line.words[1], points, reason)) {
        r.fail(reason);
        co_return;
    }
    co_await platform::ScriptRunner::pointerPath(std::move(points), !hold);
}

// ---- hints and coins ----

constexpr double kLandTimeout = 5.0;
// Longest wait, in seconds, for the coin label to agree with the wallet, since the label may still
// be counting when the check starts.
constexpr double kSettleTimeout = 6.0;

// Cells showing a letter for good (faint or filled); a hinted cell is neither while its letter flies.
int shownCells(const GameScene& board) {
    // Each comparison adds 0 or 1. A word with one faint and two filled cells adds 3, and filling
    // a faint cell leaves the sum unchanged.
    int shown = 0;
    for (const std::vector<ValueParent*>& word : board.valuearr)
        for (const ValueParent* cell : word) shown += cell->Vtype == GameScene::kRevealed || cell->Vtype == GameScene::kFilled;
    return shown;
}

// The shop counts as an answer to a hint tap, because a tap the player cannot pay for opens it
// instead of showing a letter.
bool shopShown() {
    const picturegame::ShoppingPanel* shop = picturegame::ShoppingPanel::instance().get();
    return shop && shop->gameObject().activeInHierarchy();
}

// Taps the hint button once and waits for its effect. Either a new letter or the shop is accepted,
// so a script that needs one of them in particular must check it afterwards, for example with
// expect-revealed or expect-coins.
platform::Routine useHintCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 1) {
        r.fail("usage: use-hint");
        co_return;
    }
    bool held = false;
    std::function<bool()> ready = keysAtRest;
    co_await platform::ScriptRunner::waitFor(std::move(ready), kSolveTimeout, held);
    const GameScene* board = GameScene::single.get();
    const Mulhint* reveal = Mulhint::single.get();
    platform::GameObject* button = reveal ? reveal->hintTran.get() : nullptr;
    const auto& locate = platform::ScriptRunner::screenLocator();
    const std::optional<Vec2> at = button && locate ? locate(*button) : std::nullopt;
    if (!held || !board || !at) {
        r.fail(!held || !board ? "no letter-wheel board ready to play" : "the hint button is not on the screen");
        co_return;
    }
    // Counted before the tap, as the wait below looks for growth. With 4 cells shown, the hinted
    // cell does not count while its letter flies, so the condition is met at 5, once the letter
    // has landed.
    const int before = shownCells(*board);
    std::vector<Vec2> tap{*at};
    co_await platform::ScriptRunner::pointerPath(std::move(tap), true);
    std::function<bool()> answered = [before] {
        const GameScene* now = GameScene::single.get();
        return shopShown() || (now && shownCells(*now) > before);
    };
    co_await platform::ScriptRunner::waitFor(std::move(answered), kLandTimeout, held);
    if (!held) r.fail("the hint showed no letter and opened no shop");
}

// The coin bar's label once it has settled on the stored wallet.
bool barShowsWallet() {
    // Compares text with text, so the label must hold the bare number; separators or a sign would
    // keep it from matching. Without a bar or label the result is false and the caller's wait runs
    // out.
    const core::scjinbi* bar = core::scjinbi::single().get();
    const platform::Text* label = bar ? bar->jinbitext.get() : nullptr;
    return label && label->text() == std::to_string(core::Wallet::balance());
}

// Checks the wallet against an inclusive range. With one number, words.back() is that same number,
// so "expect-coins 50" means 50 to 50, while "expect-coins 50 80" accepts both ends and all
// between. A range given in the wrong order is a usage error.
platform::Routine expectCoinsCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    int least = 0, most = 0;
    const bool wellFormed = (line.words.size() == 2 || line.words.size() == 3) && parseCount(line.words[1], least) &&
                            parseCount(line.words.back(), most);
    if (!wellFormed || most < least) {
        r.fail("usage: expect-coins MIN [MAX]");
        co_return;
    }
    bool held = false;
    std::function<bool()> settled = barShowsWallet;
    co_await platform::ScriptRunner::waitFor(std::move(settled), kSettleTimeout, held);
    // Read after the wait, so coins that were credited while the label was still running are
    // included in the comparison.
    const int coins = core::Wallet::balance();
    const core::scjinbi* bar = core::scjinbi::single().get();
    if (!held) {
        r.fail(bar && bar->jinbitext ? "the coin bar shows " + bar->jinbitext->text() + ", the wallet holds " + std::to_string(coins)
                                     : "no coin bar on the screen");
        co_return;
    }
    if (coins < least || coins > most) r.fail("the wallet holds " + std::to_string(coins) + ", expected " + line.words[1] +
                                              (most != least ? " to " + line.words[2] : ""));
}

// "word:letter" of each cell shown faintly, in board order.
std::vector<std::string> revealedCells(const GameScene& board) {
    // Both indexes start at 0, so "1:0" is the first letter of the second word. Filled cells are
    // left out, which means that a faint letter disappears from the list once its word is found.
    std::vector<std::string> found;
    for (std::size_t i = 0; i < board.valuearr.size(); ++i)
        for (std::size_t j = 0; j < board.valuearr[i].size(); ++j)
            if (board.valuearr[i][j]->Vtype == GameScene::kRevealed) found.push_back(std::to_string(i) + ":" + std::to_string(j));
    return found;
}

// Compares the complete list, order included. "expect-revealed 0:1 2:0" fails if a third cell is
// faint or if the two are written the other way round, and the command without arguments demands
// that no cell is faint. It does not wait.
platform::Routine expectRevealedCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    const GameScene* board = GameScene::single.get();
    if (!board) {
        r.fail("no letter-wheel board");
        co_return;
    }
    const std::vector<std::string> wanted(line.words.begin() + 1, line.words.end());
    const std::vector<std::string> found = revealedCells(*board);
    if (found == wanted) co_return;
    std::string shown;
    for (const std::string& cell : found) shown += " " + cell;
    r.fail("the cells shown faintly are" + (shown.empty() ? std::string(" none") : shown));
}

// ---- the bonus words ----

// The running board's bonus-word panel; null without one.
Epanl* bonusPanel() {
    const GameScene* board = GameScene::single.get();
    return board ? board->ep.get() : nullptr;
}

// BounsTest supplies the word. An empty result is reported either as no bonus word left or as a
// missing panel, depending on which applied when the word was picked.
platform::Routine swipeBonusCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 1) {
        r.fail("usage: swipe-bonus");
        co_return;
    }
    std::function<std::string(std::string&)> pick = [](std::string& reason) {
        const Epanl* panel = bonusPanel();
        reason = panel ? "no bonus word left to swipe" : "the board has no bonus-word panel";
        return panel ? panel->BounsTest() : std::string();
    };
    co_await swipeChosenWord(r, std::move(pick));
}

// A button of the panel that takes a tap now: shown, faded in and taking taps.
platform::GameObject* tappable(const platform::Ref<platform::Button>& button) {
    // The alpha test keeps a tap from being sent to a button that is active but still fading in.
    // Null for any unmet condition lets callers use this directly inside a wait.
    platform::GameObject* object = button ? &button->gameObject() : nullptr;
    if (!object || !object->activeInHierarchy() || !button->interactable()) return nullptr;
    return platform::CanvasGroup::alphaAt(*object) > 0.999f ? object : nullptr;
}

// The panel's control for an action: the bonus button, the place the bonus button's picture
// stands on while the panel is open (outside the panel), a collect button or the video button.
platform::GameObject* bonusControl(const Epanl& panel, const std::string& action) {
    // "open" and "close" give null when the panel is already in the wanted state, so asking for it
    // again ends in a failure after the wait and not in a stray tap.
    if (action == "open") return panel.gameObject().activeSelf() ? nullptr : panel.ebtn.get();
    if (action == "close") return panel.gameObject().activeSelf() ? panel.dijbtn.get() : nullptr;
    if (action == "double") return tappable(panel.VideoBtn);
    // Left for "collect": the plain button is preferred, and the one shown with the video offer is
    // taken when the plain one cannot be tapped.
    if (platform::GameObject* plain = tappable(panel.collectBounsBtn)) return plain;
    return tappable(panel.VideocollectBounsBtn);
}

// Whether the panel has come to rest after an action.
bool bonusPanelSettled(const Epanl& panel, const std::string& action) {
    // "open" also waits for the body to reach full scale, because its buttons move while it grows.
    // After "collect" and "double" there is nothing to wait for here, so a script has to check
    // their result itself, for example with expect-coins.
    const platform::GameObject* body = panel.valuePanl.get();
    if (action == "open") return panel.gameObject().activeInHierarchy() && (!body || body->transform().localScale().x > 0.999f);
    if (action == "close") return !panel.gameObject().activeSelf();
    return true;
}

platform::Routine bonusPanelCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    static const std::vector<std::string> kActions{"open", "close", "collect", "double"};
    if (line.words.size() != 2 || std::find(kActions.begin(), kActions.end(), line.words[1]) == kActions.end()) {
        r.fail("usage: bonus-panel open|close|collect|double");
        co_return;
    }
    const std::string action = line.words[1];
    bool held = false;
    // The panel is looked up at each check, so it may appear, go or be replaced during the wait.
    // The curtain is tested first, since a tap would land on its blocker.
    std::function<bool()> ready = [action] {
        return !core::CutAnim::blocking() && bonusPanel() && bonusControl(*bonusPanel(), action);
    };
    co_await platform::ScriptRunner::waitFor(std::move(ready), kSolveTimeout, held);
    const auto& locate = platform::ScriptRunner::screenLocator();
    platform::GameObject* control = held ? bonusControl(*bonusPanel(), action) : nullptr;
    std::optional<Vec2> point = control && locate ? locate(*control) : std::nullopt;
    if (!point) {
        r.fail(bonusPanel() ? "nothing on the bonus-word panel to " + action : "the board has no bonus-word panel");
        co_return;
    }
    std::vector<Vec2> tap{*point};
    co_await platform::ScriptRunner::pointerPath(std::move(tap), true);
    // A panel that vanishes after the tap does not count as settled, so the wait then runs out and
    // the command fails.
    std::function<bool()> settled = [action] { return bonusPanel() && bonusPanelSettled(*bonusPanel(), action); };
    co_await platform::ScriptRunner::waitFor(std::move(settled), kSolveTimeout, held);
    if (!held) r.fail("the bonus-word panel did not " + action);
}

// ---- the guides, the letter hint, the creature and the skip offer ----

constexpr double kPopupTimeout = 3.0;

// "none" becomes the empty string, which is what currentPopup returns when no popup is current.
// The check passes at the first moment the names agree, so "none" may also match a short gap
// between two popups.
platform::Routine expectPopupCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 2) {
        r.fail("usage: expect-popup NAME|none");
        co_return;
    }
    const std::string wanted = line.words[1] == "none" ? std::string() : line.words[1];
    bool held = false;
    std::function<bool()> shown = [wanted] { return currentPopup() == wanted; };
    co_await platform::ScriptRunner::waitFor(std::move(shown), kPopupTimeout, held);
    if (!held) r.fail("the current popup is " + (currentPopup().empty() ? std::string("none") : "\"" + currentPopup() + "\""));
}

// Opens a popup by template name, as a button that opens it would, and waits until it is current.
platform::Routine openPopupCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 2) {
        r.fail("usage: open-popup NAME");
        co_return;
    }
    const std::string name = line.words[1];
    core::tanchuang::CreatPopupForName(name, 0, true);
    bool held = false;
    std::function<bool()> shown = [name] { return currentPopup() == name; };
    co_await platform::ScriptRunner::waitFor(std::move(shown), kPopupTimeout, held);
    if (!held) r.fail("the popup \"" + name + "\" did not open");
}

// ---- the definitions pager ----

// The open pager once it has laid out its pages and scaled in, else null.
LevelDictionaryPanel* openPager() {
    // Besides being visible, the pager must have ended its tween, reached full scale and hold one
    // page per word in its list. Testing the scale alone could pass before the pages exist, and a
    // tap would then find no page.
    LevelDictionaryPanel* pager = LevelDictionaryPanel::Instence.get();
    const platform::GameObject* pages = pager && pager->gameObject().activeInHierarchy() ? pager->DicContent.get() : nullptr;
    const platform::GameObject* window = pager ? pager->DicPanel.get() : nullptr;
    const bool settled = window && !platform::Tweens::isTweening(window) && window->transform().localScale().x > 0.999f;
    return pages && settled && pages->childCount() == pager->wordlistlength ? pager : nullptr;
}

// The current page of the open pager, or null.
DictionaryItem* currentPage(const LevelDictionaryPanel& pager) {
    // type is used as an index from 0 into the pages and is checked against both ends, so a pager
    // without pages gives null.
    const platform::GameObject* pages = pager.DicContent.get();
    const int page = pager.type;
    return pages && page >= 0 && page < pages->childCount() ? pages->child(page)->getComponent<DictionaryItem>() : nullptr;
}

// The pager's control for an action: an arrow, the current page's buy button or the close button.
platform::GameObject* pagerControl(const LevelDictionaryPanel& pager, const std::string& action) {
    // The last two lines serve "buy": its button belongs to the current page, not to the pager, so
    // it changes whenever a page is turned.
    if (action == "next") return pager.rightbtn.get();
    if (action == "prev") return pager.leftbtn.get();
    if (action == "close") return pager.gameObject().findChild("Window/Close");
    const DictionaryItem* page = currentPage(pager);
    return page ? page->purchaseBtn.get() : nullptr;
}

// Whether the pager has answered the action: the page turned and settled, the page shows its
// definition, or the pager has gone.
std::function<bool()> pagerAnswered(LevelDictionaryPanel& pager, const std::string& action) {
    // Must be called before the tap, because the expected label is worked out from the page open
    // now. With type at 1 the label starts with "2/"; "next" expects 1 + 1 + 1 = "3/" and "prev"
    // expects 1 + 1 - 1 = "1/".
    const platform::Ref<LevelDictionaryPanel> shown(&pager);
    const std::string label = std::to_string(pager.type + 1 + (action == "next") - (action == "prev")) + "/";
    return [shown, action, label] {
        const LevelDictionaryPanel* live = shown.get();
        // A pager that has gone ends the wait for each action, not just for "close". This also
        // protects the lines below from using a destroyed pager.
        if (!live || !live->gameObject().activeInHierarchy()) return true;
        if (action == "buy") {
            const DictionaryItem* page = currentPage(*live);
            return page && page->content && page->content->childCount() > 0;
        }
        // Tests that the label begins with the expected number. The slash belongs to the
        // comparison, so that "1/" does not match "10/". The content must also have stopped
        // moving, as the next command may tap at once. "close" is answered only by the test at the
        // top.
        return action != "close" && live->indexPage && live->indexPage->text().rfind(label, 0) == 0 &&
               !platform::Tweens::isTweening(live->context.get());
    };
}

// Performs one step on the pager. A line with the wrong number of words leaves the action empty,
// so it falls into the same usage message as an unknown one.
platform::Routine pagerCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    const std::string action = line.words.size() == 2 ? line.words[1] : std::string();
    if (action != "next" && action != "prev" && action != "buy" && action != "close") {
        r.fail("usage: pager next|prev|buy|close");
        co_return;
    }
    bool held = false;
    std::function<bool()> open = [] { return openPager() != nullptr; };
    co_await platform::ScriptRunner::waitFor(std::move(open), kPopupTimeout, held);
    LevelDictionaryPanel* pager = openPager();
    platform::GameObject* control = pager ? pagerControl(*pager, action) : nullptr;
    if (!control || !control->activeInHierarchy()) {
        r.fail(pager ? "the pager shows no control for \"" + action + "\"" : std::string("no definitions pager is open"));
        co_return;
    }
    // Built ahead of the tap, while type still names the old page. Built afterwards, it could
    // expect one page too far and never be met.
    std::function<bool()> answered = pagerAnswered(*pager, action);
    bool tapped = false;
    co_await tapObject(control, tapped);
    co_await platform::ScriptRunner::waitFor(std::move(answered), kPopupTimeout, held);
    if (!tapped || !held) r.fail("the pager did not answer \"" + action + "\"");
}

// Passes exactly one guide and fails if none opens within the popup limit. solve-level passes
// guides by itself, so this is for scripts that want to check or time a guide separately.
platform::Routine passGuideCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 1) {
        r.fail("usage: pass-guide");
        co_return;
    }
    bool held = false;
    std::function<bool()> up = [] { return isGuide(currentPopup()); };
    co_await platform::ScriptRunner::waitFor(std::move(up), kPopupTimeout, held);
    // An empty string means success so far; passGuide fills it only when it fails, and the last
    // line reports whichever reason was set.
    std::string failure = held ? std::string() : "no guide is up (the current popup is \"" + currentPopup() + "\")";
    if (held) co_await passGuide(failure);
    if (!failure.empty()) r.fail(failure);
}

// Taps the letter hint and waits until its letters have landed. btncanUse is the signal on both
// sides: it must be set before the tap, and its being cleared shows that the hint was used.
platform::Routine useLetterHintCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 1) {
        r.fail("usage: use-letter-hint");
        co_return;
    }
    bool held = false;
    std::function<bool()> ready = keysAtRest;
    co_await platform::ScriptRunner::waitFor(std::move(ready), kSolveTimeout, held);
    const Mulhint* reveal = Mulhint::single.get();
    platform::GameObject* button = reveal && reveal->btncanUse ? reveal->mulhintTran.get() : nullptr;
    bool tapped = false;
    if (held && button && button->activeInHierarchy()) co_await tapObject(button, tapped);
    if (!tapped) {
        r.fail(held ? "the letter hint is not offered on this level" : "no letter-wheel board ready to play");
        co_return;
    }
    // A missing Mulhint also counts as an answer, which keeps the condition from reading a
    // destroyed object when the scene goes.
    std::function<bool()> answered = [] { return shopShown() || !Mulhint::single || !Mulhint::single->btncanUse; };
    co_await platform::ScriptRunner::waitFor(std::move(answered), kLandTimeout, held);
    if (!held) {
        r.fail("the letter hint revealed nothing and opened no shop");
        co_return;
    }
    // The letters land half a second after they take off.
    const double landed = platform::Time::unscaledTime() + Mulhint::kRevealSeconds + 0.1;
    // Waits for the flight time plus a tenth of a second on the unscaled clock. held is not
    // checked afterwards, as passing time is all that is wanted. When the shop opened instead, the
    // short wait merely passes.
    std::function<bool()> late = [landed] { return platform::Time::unscaledTime() >= landed; };
    co_await platform::ScriptRunner::waitFor(std::move(late), kLandTimeout, held);
}

// The first answer word of the running board whose cell holds the coin creature; empty when none.
std::string creatureWord(const GameScene& board) {
    // The creature is a child of the cell it sits on, so its parent identifies the cell. The row
    // index of that cell is also the index of the word. With crossing rows that share a cell, the
    // earlier word is returned.
    const FrogAndUFO* creature = FrogAndUFO::single.get();
    const platform::GameObject* cell = creature ? creature->gameObject().parent() : nullptr;
    for (std::size_t i = 0; cell && i < board.valuearr.size() && i < board.vstr.size(); ++i)
        for (const ValueParent* c : board.valuearr[i])
            if (&c->gameObject() == cell) return board.vstr[i];
    return {};
}

platform::Routine swipeCreatureCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    if (line.words.size() != 1) {
        r.fail("usage: swipe-creature");
        co_return;
    }
    std::function<std::string(std::string&)> pick = [](std::string& reason) {
        reason = "no coin creature sits on an answer word";
        const GameScene* board = GameScene::single.get();
        return board ? creatureWord(*board) : std::string();
    };
    co_await swipeChosenWord(r, std::move(pick));
}

// Two wheel keys whose letters make no answer and no bonus word of the running board.
std::string wrongPair(const GameScene& board) {
    // Tries ordered pairs, so with keys "a" and "t" both "at" and "ta" are considered. A key is
    // not paired with itself, as one swipe cannot use it twice, but two keys with the same letter
    // may form a pair.
    const std::vector<KeyParent*> keys = wheelKeys();
    for (std::size_t a = 0; a < keys.size(); ++a)
        for (std::size_t b = 0; b < keys.size(); ++b) {
            const std::string pair = a == b ? std::string() : keys[a]->tvalue() + keys[b]->tvalue();
            // Bonus words stand in one text separated by semicolons. Wrapping both the text and
            // the pair in semicolons makes only whole words match: in "cat;at" the pair "at" is
            // found as ";at;", while "ca" is not.
            const bool word = std::find(board.vstr.begin(), board.vstr.end(), pair) != board.vstr.end() ||
                              (ReadPuzzle::moreW && (";" + *ReadPuzzle::moreW + ";").find(";" + pair + ";") != std::string::npos);
            if (!pair.empty() && !word) return pair;
        }
    return {};
}

// Makes wrong swipes, either a fixed number or as many as the skip offer needs. In both forms a
// swipe waits until no popup is open, so with a fixed number an offer that opens part of the way
// through makes the next swipe fail.
platform::Routine swipeWrongCommand(platform::ScriptRunner& r, const platform::ScriptLine& line) {
    int count = 0;
    const bool untilOffer = line.words.size() == 2 && line.words[1] == "offer";
    if (line.words.size() != 2 || (!untilOffer && !parseCount(line.words[1], count))) {
        r.fail("usage: swipe-wrong COUNT|offer");
        co_return;
    }
    // "offer": on until the skip offer opens, at the level's last threshold at the latest.
    if (untilOffer) count = Skiplevel::arr.empty() ? 0 : Skiplevel::arr.back() - Skiplevel::num;
    // For "offer" the count is an upper limit: with a last threshold of 10 and num at 3 it is 10 -
    // 3 = 7 swipes, and the loop ends earlier once the offer is up. Without thresholds it is 0 and
    // no swipe is made.
    for (int i = 0; i < count && !(untilOffer && currentPopup() == Skiplevel::kTemplate); ++i) {
        bool held = false;
        std::function<bool()> ready = [] { return keysAtRest() && currentPopup().empty(); };
        co_await platform::ScriptRunner::waitFor(std::move(ready), kSolveTimeout, held);
        const GameScene* board = GameScene::single.get();
        // The pair is chosen anew for each swipe, since the wheel may have been shuffled or the
        // board replaced in the meantime.
        const std::string pair = held && board ? wrongPair(*board) : std::string();
        std::vector<Vec2> points;
        std::string reason = "no two keys make a wrong word";
        if (pair.empty() || !keyPoints(pair, points, reason)) {
            r.fail(held ? reason + " (swipe " + std::to_string(i + 1) + ")" : "no board free to swipe on (swipe " + std::to_string(i + 1) + ")");
            co_return;
        }
        co_await platform::ScriptRunner::pointerPath(std::move(points), true);
    }
    // The offer may open a little after the last swipe, so it gets the popup limit before the
    // command fails. With a fixed number the command ends here without any further check.
    bool held = false;
    std::function<bool()> offered = [] { return currentPopup() == Skiplevel::kTemplate; };
    if (untilOffer) co_await platform::ScriptRunner::waitFor(std::move(offered), kPopupTimeout, held);
    if (untilOffer && !held) r.fail("the skip offer did not open by the level's last threshold");
}

} // namespace

// Makes the commands known to the runner under the names used in scripts. Call it before a script
// that uses them runs. The names are repeated in the usage messages above, so a renamed command
// needs both places changed.
void addBoardScriptCommands() {
    platform::ScriptRunner::addCommand("swipe", swipeCommand);
    platform::ScriptRunner::addCommand("solve-level", solveLevelCommand);
    platform::ScriptRunner::addCommand("level-complete", levelCompleteCommand);
    platform::ScriptRunner::addCommand("swipe-word", swipeWordCommand);
    platform::ScriptRunner::addCommand("expect-found", expectFoundCommand);
    platform::ScriptRunner::addCommand("expect-progress", expectProgressCommand);
    platform::ScriptRunner::addCommand("use-hint", useHintCommand);
    platform::ScriptRunner::addCommand("expect-coins", expectCoinsCommand);
    platform::ScriptRunner::addCommand("expect-revealed", expectRevealedCommand);
    platform::ScriptRunner::addCommand("swipe-bonus", swipeBonusCommand);
    platform::ScriptRunner::addCommand("bonus-panel", bonusPanelCommand);
    platform::ScriptRunner::addCommand("expect-popup", expectPopupCommand);
    platform::ScriptRunner::addCommand("pass-guide", passGuideCommand);
    platform::ScriptRunner::addCommand("use-letter-hint", useLetterHintCommand);
    platform::ScriptRunner::addCommand("swipe-creature", swipeCreatureCommand);
    platform::ScriptRunner::addCommand("swipe-wrong", swipeWrongCommand);
    platform::ScriptRunner::addCommand("open-popup", openPopupCommand);
    platform::ScriptRunner::addCommand("pager", pagerCommand);
}

} // namespace wordwheel
