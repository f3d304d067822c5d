/*
 * Walks a new player through the first two levels, as routines that show a text, point a hand and
 * then wait for the board to change. Check clears what an earlier run left and starts
 * checkRoutine, which pauses the board for a moment and lets CheckTutorial choose a routine by the
 * stored step and level. The member step follows the walk in memory, while the stored step changes
 * only when a level is won or the tutorial is over, so an interrupted walk starts again from its
 * beginning. A stored step below 0 means finished. Waits also end when the board disappears, so
 * code after a wait tests control() again.
 */
#include "picturegame/Tutorial.hpp"

#include "core/GameData.hpp"
#include "core/PlayerKeyManager.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/Letter.hpp"
#include "picturegame/Tips.hpp"
#include "picturegame/hand.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <utility>

namespace picturegame {
namespace {

using Stored = core::PlayerKeyManager;
using platform::GameObject;
using platform::Log;
using platform::Prefs;
using platform::Ref;
using Texts = std::array<std::string, Tutorial::kTexts>;

/// Local units the hand sits below the centre of what it points at.
constexpr float kHandDrop = 30;
/// The tutorial is left for good from this level of the first package on.
constexpr int kPastLevels = 3;
/// The stored key that lets the sign-in calendar open once the tutorial has ended.
const std::string kDailyPanelKey = "dailypanel";

// The order is fixed, as say picks a text by index: 0 and 1 open the first level, 2 to 4 go with
// typing and removing a letter, 5 opens the second level, 6 to 9 go with the four buttons and 10
// closes. kOthers copies entries from this table, so it has to be defined after it.
const Texts kEnglish{
    "Hello, welcome to the game! I will help you to be familiar with it.",
    "In this game, you should input the answer by observing the 2 emoji.",
    "Then you can tap this letter to input the answer.",
    "Tap this letter again to remove it.",
    "Now you can input the word you want.",
    "If you have some trouble in solving the puzzle,you can use some hint to help you.",
    "Tap this hint to show you a correct letter.",
    "Tap this hint to remove all the unnecessary letters.",
    "Tap this button to show you a hint about the first picture.",
    "Tap this button to show you a hint about the second picture.",
    "Great! You had knew the rules! Hope you enjoy the game!",
};

// Entries keep the order of kEnglish, since a language replaces the whole table and no single text
// falls back to English.
const Texts kSpanish{
    "hola, bienvenido al juego! Te ayudaré a familiarizarte con eso.",
    "En este juego, debes ingresar la respuesta observando los 2 emoji.",
    "Luego puede tocar esta letra para ingresar la respuesta.",
    "Toque esta letra nuevamente para eliminarla.",
    "Ahora puede ingresar la palabra que desee.",
    "Si tienes problemas para resolver el rompecabezas, puedes usar alguna pista para ayudarte.",
    "Toque esta pista para mostrarle la letra correcta.",
    "Toque esta sugerencia para eliminar todas las letras innecesarias.",
    "Toque este botón para mostrarle una pista sobre la primera imagen.",
    "Toque este botón para mostrarle una pista sobre la segunda imagen.",
    "¡Excelente! ¡Sabías las reglas! ¡Espero que disfrutes del juego!",
};

/// The texts the other translated languages show (they have no translation of their own yet).
const Texts kOthers{
    "Hello,welcome to the game!I will help you to be familiar with it.",
    kEnglish[1],
    kEnglish[2],
    kEnglish[3],
    kEnglish[4],
    "If you have some trouble in solving the puzzle,you can use some hint to help you",
    kEnglish[6],
    kEnglish[7],
    kEnglish[8],
    "Tap this button to show you a hint about the second pictire.",
    "Great! You have got the rules. Hope you enjoy your game!",
};

// Built on the first call and kept from then on. The map holds pointers to the tables above, so
// these must live as long as the program.
const std::map<std::string, const Texts*>& textLang() {
    static const std::map<std::string, const Texts*> table = [] {
        std::map<std::string, const Texts*> t{{"English", &kEnglish}, {"Spanish", &kSpanish}};
        for (const char* other : {"French", "German", "Portuguese", "Italian", "Polish", "Dutch", "Swedish", "Danish",
                                  "Hungarian", "Czech", "Norwegian", "Finnish", "Russian"})
            t.emplace(other, &kOthers);
        return t;
    }();
    return table;
}

/// The stored step; a missing key reads 0, which counts like 1.
int storedStep() { return Prefs::getInt(Stored::tutorialstep); }

/// A press in this frame: any key or button went down, or the first touch moved.
bool pressed() {
    if (platform::Input::anyKeyDown()) return true;
    return platform::Input::touchCount() > 0 && platform::Input::getTouch(0).phase == platform::TouchPhase::Moved;
}

GameControl* control() { return GameControl::instance(); }

void setShown(GameObject* object, bool on) {
    if (object) object->setActive(on);
}

// Sibling order decides what is drawn on top, so a mask is raised first and the object to be lit
// after it.
void toFront(GameObject* object) {
    if (object) object->setAsLastSibling();
}

/// Filled answer slots among the first leng.
int filledSlots(const GameControl& board) {
    // The end is clamped to the size of valuebook, so a larger leng cannot read past it. The sum
    // equals the number of filled slots because a slot holds 1 when filled and 0 when empty: 1, 0,
    // 1 with a leng of 3 gives 2.
    const auto end = board.valuebook.begin() + std::min<std::ptrdiff_t>(board.leng, std::ssize(board.valuebook));
    return std::accumulate(board.valuebook.begin(), end, 0);
}

// Without a board this is true, which lets a wait end; with a board whose valuebook is still empty
// it is false, which keeps the wait going.
bool slotZeroIs(int filled) {
    const GameControl* board = control();
    return !board || (!board->valuebook.empty() && board->valuebook[0] == filled);
}

// The condition is taken by value and moved into the wait, so it outlives the caller's temporary
// lambda. A wait that ends does not prove that the condition held, as the board may have gone
// instead.
platform::Routine waitUntilBoard(std::function<bool(const GameControl&)> done) {
    co_await platform::waitUntil([done = std::move(done)] { return !control() || done(*control()); });
}

/// Polls the win every few milliseconds, as the answer may be completed by any means.
platform::Routine waitForWin() {
    while (control() && !control()->isWin()) co_await platform::waitSeconds(Tutorial::kPollSeconds);
}

} // namespace

// Names must match the table's keys exactly; an unknown one gets English.
const Texts& Tutorial::textsOf(const std::string& language) {
    const auto found = textLang().find(language);
    return found == textLang().end() ? kEnglish : *found->second;
}

void Tutorial::bind(platform::TypeBuilder<Tutorial>& t) {
    t.field("mask", &Tutorial::mask)
        .field("Keys", &Tutorial::Keys)
        .field("Panels", &Tutorial::Panels)
        .field("Values", &Tutorial::Values)
        .field("Buttons", &Tutorial::Buttons)
        .field("Pic", &Tutorial::Pic)
        .field("coin1", &Tutorial::coin1)
        .field("coin2", &Tutorial::coin2)
        .field("coin3", &Tutorial::coin3)
        .field("coin4", &Tutorial::coin4)
        .field("hand", &Tutorial::hand)
        .field("tips", &Tutorial::tips)
        .field("hintbtn", &Tutorial::hintbtn)
        .field("clearbtn", &Tutorial::clearbtn)
        .field("leftbtn", &Tutorial::leftbtn)
        .field("rightbtn", &Tutorial::rightbtn);
}

void Tutorial::awake() { statics()._instance = this; }

void Tutorial::start() {
    // lang is also the prefix of the stored level and package keys that CheckTutorial reads.
    lang = core::GameData::pictureLanguage();
    onLanguageChange(lang);
}

void Tutorial::onDestroy() {
    // Clears the shared pointer only while it still names this object, so that a successor which
    // has already woken stays registered.
    if (statics()._instance.get() == this) statics()._instance = {};
}

// A text already in the bubble stays as it is until the next say.
void Tutorial::onLanguageChange(const std::string& type) { text = textsOf(type); }

void Tutorial::Check() {
    // A new level drops what a tutorial on the old one still showed.
    stopAllRoutines();
    clearHands();
    for (const auto& cover : mask) setShown(cover.get(), false);
    setShown(tips.get(), false);
    liftPicture(false);
    startRoutine(checkRoutine());
}

platform::Routine Tutorial::checkRoutine() {
    Log::info("Start to check tutorial step");
    step = storedStep();
    // The places are recorded on the first check only, so that later checks return the areas to
    // where they first stood and not to wherever they have moved since.
    if (!placesTaken_) {
        if (Keys) keyspos_ = Keys->transform().localPosition();
        if (Panels) panelsPos_ = Panels->transform().localPosition();
        placesTaken_ = true;
    }
    resetAreas();
    // The board stays paused for the length of kCheckDelay and is looked up again afterwards, as
    // it may have gone in between.
    if (GameControl* board = control()) board->SetPause(true);
    showBadges(step < 0 || (control() && control()->level > 2));
    setShown(Buttons.get(), step != 1);
    co_await platform::waitSeconds(kCheckDelay);
    if (GameControl* board = control()) board->SetPause(false);
    CheckTutorial();
}

void Tutorial::CheckTutorial() {
    step = storedStep();
    if (step < 0) {
        Log::info("Tutorial Step " + std::to_string(step));
        return;
    }
    const int level = Prefs::getInt(lang + Stored::nowLevel);
    // Getting beyond the first package, or to level 3 of it, ends the tutorial for good, even if
    // its steps were never played.
    if (Prefs::getInt(lang + Stored::nowPackage) > 1 || level >= kPastLevels) {
        Prefs::setInt(Stored::tutorialstep, -1);
        return;
    }
    showBadges(true);
    // Step and level have to agree. A stored 0 on level 1 starts the first walk and a stored 3 on
    // level 2 the second; a stored 3 back on level 1 starts neither.
    if (step <= 2 && level == 1) startTutorial(tutorial_1());
    else if (step == 3 && level == 2) startTutorial(tutorial_2());
    Log::info("Level " + std::to_string(level));
    Log::info("End Checkstep" + std::to_string(step));
}

void Tutorial::startTutorial(platform::Routine routine) {
    setShown(tips.get(), true);
    // The text has to be found before the routine starts, because say writes nothing while tiptext
    // is empty.
    tiptext = tips ? Ref<platform::Text>(tips->getComponentInChildren<platform::Text>(true)) : Ref<platform::Text>();
    startRoutine(std::move(routine));
}

// First level: two opening texts, then the player types the first letter and takes it out again,
// and after that solves the puzzle freely. Each hand is hidden once slot 0 shows the expected
// state.
platform::Routine Tutorial::tutorial_1() {
    say(0, 6);
    liftMask(1);
    toFront(Values.get());
    if (Tips* bubble = this->bubble(); bubble && mask.size() > 0 && mask[0]) bubble->Show(*mask[0]);
    co_await waitForPress();
    say(1, 6);
    liftPicture(true);
    co_await waitForPress();
    setShown(mask.size() > 1 ? mask[1].get() : nullptr, false);
    liftPicture(false);
    picturegame::hand* pointing = Step1();
    co_await waitUntilBoard([](const GameControl&) { return slotZeroIs(1); });
    hideHand(pointing);
    // Undoes Step1, which left a single key tappable among those it searched.
    if (const GameControl* board = control())
        for (const auto& key : board->keybtn) setTappable(key ? &key->gameObject() : nullptr, true);
    setShown(mask.empty() ? nullptr : mask[0].get(), false);
    pointing = Step2();
    co_await waitUntilBoard([](const GameControl&) { return slotZeroIs(0); });
    hideHand(pointing);
    ++step;
    say(4, 6);
    co_await waitForPressOrTime();
    if (Tips* bubble = this->bubble(); bubble && mask.size() > 1 && mask[1]) bubble->Hide(*mask[1]);
    if (const GameControl* board = control())
        for (int i = 0; i < board->leng && i < int(board->keybtn.size()); ++i)
            if (Letter* key = board->keybtn[std::size_t(i)].get()) key->SetGreen();
    co_await waitForWin();
    // The wait for the win also ends when the board is gone, so the step is stored only if the
    // board is still there.
    if (control()) Prefs::setInt(Stored::tutorialstep, 3);
}

// Second level: the four hint buttons are pointed at one after the other, and each wait watches
// the effect on the board, not the tap itself.
platform::Routine Tutorial::tutorial_2() {
    showBadges(false);
    say(5, 6);
    liftMask(1);
    toFront(Values.get());
    if (Tips* bubble = this->bubble(); bubble && mask.size() > 1 && mask[1]) bubble->Show(*mask[1]);
    co_await waitForPress();
    setShown(mask.size() > 1 ? mask[1].get() : nullptr, false);
    picturegame::hand* pointing = Step3();
    // Any filled slot will do, as the hint may put its letter anywhere in the answer.
    co_await waitUntilBoard([](const GameControl& board) { return filledSlots(board) >= 1; });
    Log::info("Out");
    hideHand(pointing);
    pointing = Step4();
    co_await waitUntilBoard([](const GameControl& board) { return board.hadCleared; });
    hideHand(pointing);
    setTappable(hintbtn.get(), true);
    pointing = Step5();
    co_await waitUntilBoard([](const GameControl& board) { return board.getLeft; });
    hideHand(pointing);
    pointing = Step6();
    co_await waitUntilBoard([](const GameControl& board) { return board.getRight; });
    hideHand(pointing);
    // Raises the mask over the buttons that the last steps lifted above it, so that the closing
    // text stands alone.
    toFront(mask.size() > 2 ? mask[2].get() : nullptr);
    say(10, 6);
    co_await waitForPressOrTime();
    // The picture was lifted in Step5 and stayed up through Step6; this lowers it again.
    liftPicture(false);
    if (Tips* bubble = this->bubble(); bubble && mask.size() > 2 && mask[2]) bubble->Hide(*mask[2]);
    Log::info("XXX");
    co_await waitForWin();
    // Leaving without a win keeps the stored 3, so this walk runs again on the next check of level
    // 2.
    if (!control()) co_return;
    Prefs::setInt(Stored::tutorialstep, -1);
    Prefs::setInt(kDailyPanelKey, 1);
    Log::info("End Tutorial !!" + std::to_string(storedStep()));
    if (Buttons) Buttons->setAsFirstSibling();
}

platform::Routine Tutorial::waitForPress() {
    // Waiting comes before the first look, so the press that closed one text does not close the
    // next at once. pressed sees only the current frame, so kPollSeconds must stay short or a tap
    // could fall between two looks.
    do co_await platform::waitSeconds(kPollSeconds);
    while (!pressed());
}

// Adds up frame times, so the text passes by itself after kTextSeconds if nobody taps.
platform::Routine Tutorial::waitForPressOrTime() {
    // The first look is a frame later, so the tap that finished the step does not also close the text.
    float counter = platform::Time::deltaTime();
    do {
        co_await platform::nextFrame();
        counter += platform::Time::deltaTime();
    } while (!pressed() && counter < kTextSeconds);
}

// Leaves one right key to tap: the searched keys are all switched off, then the first that matches
// the answer's first letter is switched on. With keys B, A, A and an answer starting with A, the
// second key works and the third stays off. Keys is raised after the mask, or the mask would cover
// it.
picturegame::hand* Tutorial::Step1() {
    step = 1;
    say(2, 0);
    liftMask(0);
    toFront(Keys.get());
    GameControl* board = control();
    if (!board || board->sValue.empty() || !Keys) return nullptr;
    const int searched = std::min<int>(kSearchedKeys, int(board->keybtn.size()));
    for (int i = 0; i < searched; ++i) setTappable(board->keybtn[std::size_t(i)] ? &board->keybtn[std::size_t(i)]->gameObject() : nullptr, false);
    for (int k = 0; k < searched; ++k) {
        Letter* key = board->keybtn[std::size_t(k)].get();
        if (!key || key->value != board->sValue[0]) continue;
        setTappable(&key->gameObject(), true);
        key->gameObject().setAsLastSibling();
        // Panels and keys share their index, so panel k lies behind key k. The hand is placed by
        // the panel if there is one, but its target is the key.
        GameObject* plate = k < int(board->panels.size()) ? board->panels[std::size_t(k)].get() : nullptr;
        picturegame::hand* pointing = CreateHand(plate ? *plate : key->gameObject(), *Keys);
        if (pointing) pointing->target = Ref<GameObject>(&key->gameObject());
        return pointing;
    }
    return nullptr;
}

// Raises the answer area over the mask and points at slot 0, which the player has just filled in
// Step1; tapping it empties the slot, and tutorial_1 waits for that.
picturegame::hand* Tutorial::Step2() {
    step = 2;
    say(3, 1);
    liftMask(1);
    toFront(Values.get());
    const GameControl* board = control();
    Letter* slot = board && !board->valuebtn.empty() ? board->valuebtn[0].get() : nullptr;
    if (!slot || !Values) return nullptr;
    slot->gameObject().setAsLastSibling();
    picturegame::hand* pointing = CreateHand(slot->gameObject(), *Values);
    if (pointing) pointing->target = Ref<GameObject>(&slot->gameObject());
    return pointing;
}

// The numbers are the new step, the bubble's place and the text, so this is step 3 at place 2 with
// text 6.
picturegame::hand* Tutorial::Step3() { return pointAtButton(3, 2, 6, hintbtn.get()); }

picturegame::hand* Tutorial::Step4() { return pointAtButton(4, 3, 7, clearbtn.get()); }

picturegame::hand* Tutorial::Step5() {
    // The texts of this step and the next are about the pictures, so the picture is shown above
    // the mask.
    liftPicture(true);
    return pointAtButton(5, 4, 8, leftbtn.get());
}

picturegame::hand* Tutorial::Step6() { return pointAtButton(6, 5, 9, rightbtn.get()); }

// Shared by the four button steps. Place comes before text here, while say takes the text first,
// so take care not to swap them.
picturegame::hand* Tutorial::pointAtButton(int newStep, int slot, int tip, GameObject* button) {
    step = newStep;
    say(tip, slot);
    liftMask(2);
    if (!button) return nullptr;
    setTappable(button, true);
    // The button's parent has to come forward after liftMask, which has just put the mask on top
    // of it.
    toFront(button->parent());
    picturegame::hand* pointing = Buttons ? CreateHand(*button, *Buttons) : nullptr;
    if (pointing) pointing->target = Ref<GameObject>(button);
    return pointing;
}

picturegame::hand* Tutorial::CreateHand(GameObject& trans, GameObject& parent) {
    if (!hand) return nullptr;
    GameObject* copy = platform::instantiate(*hand, &parent);
    if (!copy) return nullptr;
    // Takes the target's centre to world space and from there into the parent's local space, as
    // the two may lie under different parents. A centre at (112, -40) in the parent puts the hand
    // at (112, -70), 30 units lower.
    const platform::Vec2 over = parent.transform().inverseTransformPoint(trans.transform().transformPoint({0, 0}));
    copy->transform().setLocalPosition({over.x, over.y - kHandDrop, 0});
    copy->transform().setLocalScale({1, 1, 1});
    copy->setAsLastSibling();
    // Copies are hidden after use, not destroyed; the list lets clearHands reach one whose routine
    // was stopped before it could hide it.
    hands_.emplace_back(copy);
    return copy->getComponent<picturegame::hand>();
}

// Searches from the newest copy back and skips those that are hidden or gone, so the result is the
// hand shown last, or null between steps.
picturegame::hand* Tutorial::pointingHand() const {
    for (auto it = hands_.rbegin(); it != hands_.rend(); ++it)
        if (*it && (*it)->activeInHierarchy()) return (*it)->getComponent<picturegame::hand>();
    return nullptr;
}

// Accepts null, because a step returns null when it finds nothing to point at.
void Tutorial::hideHand(picturegame::hand* copy) {
    if (copy) copy->gameObject().setActive(false);
}

void Tutorial::clearHands() {
    for (const auto& copy : hands_) setShown(copy.get(), false);
}

Tips* Tutorial::bubble() const { return tips ? tips->getComponent<Tips>() : nullptr; }

// An index outside the table keeps the old words but still moves the bubble. Setting the place
// also undoes the upward drift that Hide leaves behind.
void Tutorial::say(int tip, int slot) {
    if (tiptext && tip >= 0 && tip < kTexts) tiptext->setText(text[std::size_t(tip)]);
    if (Tips* bubble = this->bubble()) bubble->SetPosition(slot);
}

void Tutorial::showBadges(bool on) {
    for (GameObject* badge : {coin1.get(), coin2.get(), coin3.get(), coin4.get()}) setShown(badge, on);
}

void Tutorial::resetAreas() {
    // Before the first check has recorded the places there is nothing to go back to, and the areas
    // would land on unset positions.
    if (!placesTaken_) return;
    if (Keys) Keys->transform().setLocalPosition(keyspos_);
    if (Panels) Panels->transform().setLocalPosition(panelsPos_);
}

// Gives the picture's canvas its own sorting order, so it shows above the mask without changing
// its place among its siblings. Switching it off returns the order to 0.
void Tutorial::liftPicture(bool on) {
    platform::Canvas* canvas = Pic ? Pic->getComponent<platform::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->setOverrideSorting(on);
    canvas->setSortingOrder(on ? kLiftedOrder : 0);
}

// An index past the end, or an empty entry, does nothing. Whatever should stay visible must be
// raised after this call.
void Tutorial::liftMask(int index) {
    GameObject* cover = index < int(mask.size()) ? mask[std::size_t(index)].get() : nullptr;
    setShown(cover, true);
    toFront(cover);
}

// Does nothing for null or for an object without a Button, so callers can pass list entries
// unchecked.
void Tutorial::setTappable(GameObject* button, bool on) {
    if (platform::Button* tap = button ? button->getComponent<platform::Button>() : nullptr) tap->setInteractable(on);
}

} // namespace picturegame
