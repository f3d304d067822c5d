/*
 * Runs the home screen from its entrance animation to its taps and the back key. start() saves the
 * buttons' scales, shrinks them to nothing and launches intro(), which ends by launching
 * popButtons(), which ends in afterButtons(), where the start-up popups are chosen. Panels pop in
 * through popOverMask(), and backAction() later closes whichever one PanelMask holds as its
 * target. The picture modes are entered through the functions in pictureSeams(), each tested for
 * being installed before it is called.
 */
#include "core/StartGame.hpp"

#include "core/AudioManager.hpp"
#include "core/BgmController.hpp"
#include "core/CutAnim.hpp"
#include "core/GameCommon.hpp"
#include "core/GameData.hpp"
#include "core/MissingService.hpp"
#include "core/PanelMask.hpp"
#include "core/PictureSeams.hpp"
#include "core/PlayerKeyManager.hpp"
#include "core/ShareClass.hpp"
#include "core/ToggleGroupManager.hpp"
#include "core/UIAnim.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace core {
namespace {

using platform::GameObject;
using platform::Log;
using platform::Prefs;
using platform::Tweens;

/// The type of the all-levels-played panel, which closes itself with its own animation.
const std::string kQuizFinishType = "QuizFinish";
/// The last entries of the pop-in come in together, and only when they are shown.
constexpr std::size_t kTogetherAtTheEnd = 3;

// With nothing stored this is the first entry of GameData::language. LoadGame() puts it in front
// of its progress keys, so progress is kept per language.
std::string language() { return Prefs::getString(GameData::kLanguageKey, GameData::language[0]); }

/// Whether the entrance's mode exists; a tap on one that does not is logged once and goes nowhere.
bool modeBuilt(const std::function<void()>& entrance, std::string_view mode) {
    // True means the caller may call the entrance at once; calling an empty std::function would
    // throw.
    if (entrance) return true;
    reportModeNotBuilt(mode);
    return false;
}

/// The picture-game tutorial's step is over (or was skipped) from 4 on and below 0.
bool tutorialOver() {
    // A missing key counts as not over, so a first launch gets no calendar. With the key, 3 gives
    // false while 4 and -1 give true.
    if (!Prefs::hasKey(PlayerKeyManager::tutorialstep)) return false;
    const int step = Prefs::getInt(PlayerKeyManager::tutorialstep);
    return step < 0 || step >= 4;
}

void setButtonInteractable(GameObject& bar, bool on) {
    if (platform::Button* button = bar.getComponent<platform::Button>()) button->setInteractable(on);
}

// Accepts null, since scene references such as the entries of things may be empty.
void setScale(GameObject* object, float uniform) {
    if (object) object->transform().setLocalScale({uniform, uniform, uniform});
}

} // namespace

// The strings are the names that files use, so changing one breaks the files that hold it. audiom
// and scale are not listed because start() fills them.
void StartGame::bind(platform::TypeBuilder<StartGame>& t) {
    t.field("things", &StartGame::things)
        .field("panelMask", &StartGame::panelMask)
        .field("settingPanel", &StartGame::settingPanel)
        .field("languagePanel", &StartGame::languagePanel)
        .field("quit", &StartGame::quit)
        .field("shoppingPanel", &StartGame::shoppingPanel)
        .field("coinpanel", &StartGame::coinpanel)
        .field("escape", &StartGame::escape)
        .field("round", &StartGame::round)
        .field("ribbon", &StartGame::ribbon)
        .field("book", &StartGame::book)
        .field("alpImg", &StartGame::alpImg)
        .field("particals", &StartGame::particals)
        .field("Quizfinish", &StartGame::Quizfinish)
        .field("miniGameEnter", &StartGame::miniGameEnter)
        .method("LoadGame", &StartGame::LoadGame)
        .method("LoadPackage", &StartGame::LoadPackage)
        .method("LoadModeMultiEmoji", &StartGame::LoadModeMultiEmoji)
        .method("LoadModeEmoji2Word", &StartGame::LoadModeEmoji2Word)
        .method("LoadGame2", &StartGame::LoadGame2)
        .method("OpenMiniGameEnter", &StartGame::OpenMiniGameEnter)
        .method("CloseMiniGameEnter", &StartGame::CloseMiniGameEnter)
        .method("OnSettingBtnClick", &StartGame::OnSettingBtnClick)
        .method("CloseSetting", &StartGame::CloseSetting)
        .method("OpenLanguage", &StartGame::OpenLanguage)
        .method("Shopping", &StartGame::Shopping)
        .method("CloseShopping", &StartGame::CloseShopping)
        .method("ShowDaily", &StartGame::ShowDaily)
        .method("ShowCoinPanel", &StartGame::ShowCoinPanel)
        .method("HideCoinPanel", &StartGame::HideCoinPanel);
}

void StartGame::awake() { statics()._instance = this; }

void StartGame::onDestroy() {
    // Clears the pointer only if it is still this home: should a newer one have woken first, its
    // registration must survive the old one's end.
    if (instance() == this) statics()._instance = nullptr;
}

void StartGame::start() {
    // LoadModeMultiEmoji() sets this flag and it outlives the scene, so coming home ends that
    // mode.
    GameData::isModeMultiEmoji = false;
    HideCoinPanel();
    if (shoppingPanel) setScale(shoppingPanel.get(), 0);
    // Must come before startMusic(), which plays through it.
    audiom = AudioManager::instance();
    startMusic();
    if (settingPanel) setScale(settingPanel.get(), 0);
    scale.clear();
    for (const auto& thing : things) {
        // One value is stored per entry, empty ones included, so that scale[a] belongs to
        // things[a]. It is read before the zeroing below: a button at 0.8 stores 0.8, drops to 0
        // and later pops back to 0.8. Only x is kept, so a button scaled unevenly would come back
        // even.
        scale.push_back(thing ? thing->transform().localScale().x : 1.0f);
        setScale(thing.get(), 0);
    }
    startRoutine(intro());
    showCoins();
}

void StartGame::startMusic() {
    // A scene with its own music player plays that one; starting the sound manager's too would
    // play the loop twice, out of step after a return from the board.
    if (BgmController::anyEnabled()) return;
    AudioManager* player = audiom.get();
    if (!player || !player->nowbgm) return;
    // A track that is already playing is left alone rather than restarted, and music starts only
    // when the stored setting is exactly 1.
    if (!player->nowbgm->isPlaying() && Prefs::getInt(AudioManager::kMusicKey) == 1) player->nowbgm->play();
}

void StartGame::showCoins() {
    platform::Text* count = coinpanel ? coinpanel->getComponentInChildren<platform::Text>(true) : nullptr;
    if (count) count->setText(std::to_string(GameCommon::coin()));
    else Log::warning("StartGame: the coin bar has no count; the coins are not shown");
}

// ---- intro ---------------------------------------------------------------------------------

void StartGame::placeLetters(std::vector<platform::Vec3>& rest) {
    // Lifts each letter above its place and records where it has to land. An empty letter still
    // adds an entry to rest, so intro() can use the same index for both lists.
    for (std::size_t i = 0; i < alpImg.size(); ++i) {
        platform::Image* letter = alpImg[i].get();
        rest.push_back(letter ? letter->transform().localPosition() : platform::Vec3{});
        if (!letter) continue;
        // A letter resting at y = 100 starts at 868.
        letter->transform().setLocalPosition(rest[i] + platform::Vec3{0, kLetterDrop, 0});
        if (i >= particals.size() || !particals[i]) continue;
        const float halfHeight = letter->transform().rect().height / 2;
        // The spark is placed from the letter's resting position, not the lifted one: for a rest
        // at y = 100 and a height of 80 it sits at 60, where the letter will land.
        particals[i]->transform().setLocalPosition(rest[i] - platform::Vec3{0, halfHeight, 0});
    }
}

// Everything is hidden or lifted before the first wait, so no piece shows in its final state ahead
// of its turn. rest is a local of the routine and keeps its values across the waits.
platform::Routine StartGame::intro() {
    setScale(round.get(), 0);
    if (ribbon) ribbon->setFillAmount(0);
    if (book) book->setColor({0, 0, 0, 0});
    std::vector<platform::Vec3> rest;
    placeLetters(rest);
    if (round) Tweens::scale(*round, 1, kBadgeSeconds)->setEase(platform::Ease::OutBounce);
    co_await platform::waitSeconds(kBadgeSeconds);
    // Scaling by frame time makes the fill take about 0.2 seconds at any frame rate: at 60 frames
    // a second each step adds 5/60, so roughly 12 steps. Testing ribbon on every pass also ends
    // the loop if it goes away.
    while (ribbon && ribbon->fillAmount() < 1) {
        ribbon->setFillAmount(ribbon->fillAmount() + kRibbonSpeed * platform::Time::deltaTime());
        co_await platform::nextFrame();
    }
    // All drops are set up in one pass and staggered by their delays: letter 3 waits 0.45 seconds
    // and lands at 0.8. The sparks' first burst has no delay and comes at once.
    for (std::size_t i = 0; i < alpImg.size(); ++i) {
        if (platform::Image* letter = alpImg[i].get())
            Tweens::localMove(letter->gameObject(), rest[i], kLetterSeconds)
                ->setEase(platform::Ease::OutBack, kOvershoot)
                .setDelay(float(i) * kLetterStagger);
        if (i < particals.size() && particals[i]) particals[i]->play();
    }
    co_await platform::waitSeconds(kSparkGap);
    // The second bursts go one by one, and the wait applies to empty entries too. With 6 entries
    // the book starts 1.4 seconds after the letters were set off.
    for (const auto& spark : particals) {
        if (spark) spark->play();
        co_await platform::waitSeconds(kSparkGap);
    }
    if (book) Tweens::color(*book, {1, 1, 1, 1}, kBookSeconds);
    // Started without waiting for the book, so the first buttons pop while it is still fading in.
    startRoutine(popButtons());
}

platform::Routine StartGame::popButtons() {
    const std::size_t n = things.size();
    for (std::size_t a = 0; a < n; ++a) {
        GameObject* thing = things[a].get();
        if (!thing) continue;
        // Falls back to full size if things has grown since start() measured it.
        const float resting = a < scale.size() ? scale[a] : 1.0f;
        // With 8 entries, 0 to 4 pop one after another and 5 to 7 together. Adding on the left
        // instead of subtracting from n keeps the unsigned count from wrapping when there are
        // fewer than 3 entries; those then all pop together.
        if (a + kTogetherAtTheEnd < n) {
            Tweens::scale(*thing, resting, kButtonSeconds)->setEase(platform::Ease::OutBack, kOvershoot);
            co_await platform::waitSeconds(kButtonGap);
        } else if (thing->activeSelf()) {
            Tweens::scale(*thing, resting, kLastButtonsSeconds)->setEase(platform::Ease::OutBack, kOvershoot);
        }
    }
    // Reached as soon as the last pops have begun, not when they end.
    afterButtons();
}

void StartGame::afterButtons() {
    const PictureSeams& seams = pictureSeams();
    // Needs both an unclaimed chest and an installed one. This does not stop the reminder or
    // calendar below from opening too.
    if (!Prefs::hasKey(kFirstTimeKey) && seams.CoinBox_PanelIn) {
        seams.CoinBox_PanelIn();
        // The chest closes itself; the generic close must not reach it.
        if (PanelMask* mask = PanelMask::instance()) mask->SetTarget(nullptr);
        HideCoinPanel();
    }
    const bool remind = seams.UpdatePanl_needsReminder && seams.UpdatePanl_needsReminder();
    Log::info(std::string("Update : ") + (remind ? "True" : "False"));
    // The reminder takes the calendar's place, so the two do not open together. If a reminder is
    // due but its opener is not installed, the calendar gets its chance.
    if (remind && seams.UpdatePanl_InitUpdate) seams.UpdatePanl_InitUpdate();
    else if (tutorialOver()) ShowDaily();
}

// ---- the back key --------------------------------------------------------------------------

bool StartGame::backKeyAnswered() const {
    // Without a chest there is nothing to claim, so the key answers as after the claim.
    const bool claimed = Prefs::hasKey(kFirstTimeKey) || !pictureSeams().CoinBox_PanelIn;
    return claimed && escape;
}

void StartGame::update() {
    // Keys are ignored while a scene change is loading, so a late press cannot open a panel on a
    // screen that is leaving.
    if (!backKeyAnswered() || CutAnim::isLoading) return;
    if (ShareClass::TestMode && platform::Input::getKeyDown(platform::KeyCode::A)) {
        closeQuizFinish();
        backAction();
    }
    if (platform::Input::getKeyDown(platform::KeyCode::Escape)) backAction();
}

// Each call handles one layer and returns. The quiz-finished panel goes first because it is shown
// directly, not through the mask, which therefore does not have it as a target.
void StartGame::backAction() {
    if (quizFinishShown()) {
        closeQuizFinish();
        return;
    }
    PanelMask* mask = PanelMask::instance();
    // A scene without a mask is treated like one with nothing open.
    if (GameObject* target = mask ? mask->targetPanel.get() : nullptr) {
        // The language list is a copy made for each opening; closing it removes it, as its own button does.
        mask->ClosePanel(target->getComponent<ToggleGroupManager>() != nullptr);
        Log::info("close");
        return;
    }
    // Nothing was open, so the player is offered the quit panel; the app does not end here.
    popOverMask(quit);
    Log::info("quit");
}

bool StartGame::quizFinishShown() const { return Quizfinish && Quizfinish->activeInHierarchy(); }

void StartGame::showQuizFinish() {
    if (GameObject* panel = Quizfinish.get()) panel->setActive(true);
    else reportModeNotBuilt("the quiz-finished panel");
}

void StartGame::closeQuizFinish() {
    GameObject* panel = Quizfinish.get();
    if (!panel || !panel->activeInHierarchy()) return;
    // The component is found and called by name, so this code needs no header of its class. A
    // panel without it is simply switched off.
    if (platform::Component* finish = panel->getComponent(kQuizFinishType)) finish->callMethod("Close");
    else panel->setActive(false);
}

// ---- entrances -----------------------------------------------------------------------------

void StartGame::LoadGame() {
    if (AudioManager* player = audiom.get()) player->PlaySound(player->playbtnclick);
    const std::string lang = language();
    const int cleared = Prefs::getInt(lang + PlayerKeyManager::hasAllLevelCleared);
    if (cleared == 1) {
        LoadPackage();
        return;
    }
    const auto& entrance = pictureSeams().GameControl_LoadMainGame;
    // Only 0 goes on to the game. Any value other than 0 or 1 ends here silently, because the test
    // for the entrance is then not reached.
    if (cleared != 0 || !modeBuilt(entrance, "the picture game")) return;
    // Play resumes in the furthest package reached, whichever was opened last. It is stored before
    // the entrance runs, and only once the entrance is known to exist.
    Prefs::setInt(lang + PlayerKeyManager::nowPackage, Prefs::getInt(lang + PlayerKeyManager::reachedPackage));
    entrance();
}

void StartGame::LoadPackage() {
    AudioManager::Click();
    const auto& entrance = pictureSeams().PackageManager_Load;
    if (modeBuilt(entrance, "the package list")) entrance();
}

void StartGame::LoadModeMultiEmoji() {
    // The last level itself still opens: with 50 levels, 50 plays and 51 shows the panel. This is
    // tested before the entrance, so a finished player sees the panel even where the mode is not
    // installed.
    if (GameData::MM_Level() > GameData::MM_levelnum) {
        showQuizFinish();
        return;
    }
    const auto& entrance = pictureSeams().GameControl_LoadGame3;
    if (!modeBuilt(entrance, "the multi-emoji quiz")) {
        AudioManager::Click();
        return;
    }
    // Set after the entrance check, so a tap that leads nowhere leaves the flag as it was, and
    // before the call, so the mode starts with it on.
    GameData::isModeMultiEmoji = true;
    entrance();
}

void StartGame::LoadModeEmoji2Word() {
    const PictureSeams& seams = pictureSeams();
    if (askSeam(seams.EmojigameData_allPlayed, false)) {
        showQuizFinish();
        return;
    }
    const auto& entrance = seams.EmojigameCtrl_Load;
    if (!modeBuilt(entrance, "the word-to-emoji mode")) {
        AudioManager::Click();
        return;
    }
    entrance();
}

void StartGame::LoadGame2() {
    // The board opens the stored level in normal mode, whatever the last board left behind.
    ShareClass::guan = -1;
    ShareClass::isCrossGame = false;
    ShareClass::isDayGame = false;
    // Comes last because the values above are static and carry over into the new scene.
    CutAnim::Load("Game2");
}

// ---- panels --------------------------------------------------------------------------------

void StartGame::popOverMask(const platform::Ref<GameObject>& panel) {
    // Both are required, but coinpanel is handed on unchecked and may be empty.
    if (!panel || !panelMask) {
        Log::warning("StartGame: a panel or the mask is missing from the scene; nothing pops in");
        return;
    }
    startRoutine(UIAnim::PanelIn(panel, panelMask, coinpanel));
}

void StartGame::OpenMiniGameEnter() {
    Log::info("Open Select");
    const PictureSeams& seams = pictureSeams();
    callQuietly(seams.FlurryMsg_OnClickEnter);
    callQuietly(seams.TestFlurry_Report_MiniGame_Click, std::string("Entrance"));
    popOverMask(miniGameEnter);
}

// Acts on whatever the mask holds, which need not be the chooser.
void StartGame::CloseMiniGameEnter() { PanelMask::closeCurrent(); }

void StartGame::OnSettingBtnClick() {
    AudioManager::Click();
    popOverMask(settingPanel);
}

void StartGame::CloseSetting() {
    AudioManager::Click();
    // Names its panel instead of closing the mask's current one, unlike CloseShopping().
    if (GameObject* panel = settingPanel.get()) PanelMask::closeThrough(*panel, false, false);
}

void StartGame::OpenLanguage() {
    GameObject* parent = gameObject().parent();
    GameObject* list = languagePanel ? platform::instantiate(*languagePanel, parent) : nullptr;
    // Checked before anything on screen changes, so a failed copy leaves the player with the
    // settings panel and not an empty mask.
    if (!list) {
        Log::warning("StartGame: the language list does not build; the settings stay open");
        return;
    }
    // Shrunk and placed before the pop-in starts, so the copy is not seen at full size or in the
    // template's position.
    setScale(list, 0);
    list->transform().setLocalPosition(kLanguageListPosition);
    AudioManager::Click();
    popOverMask(list);
    // Switched off directly rather than closed through the mask, which the list now needs.
    if (GameObject* panel = settingPanel.get()) panel->setActive(false);
}

void StartGame::Shopping() {
    AudioManager::Click();
    // A second tap while the shop is shown must not start its pop-in again.
    if (!shoppingPanel || shoppingPanel->activeSelf()) return;
    AudioManager::Click();
    popOverMask(shoppingPanel);
    HideCoinPanel();
}

void StartGame::CloseShopping() {
    AudioManager::Click();
    PanelMask::closeCurrent();
}

void StartGame::ShowDaily() {
    // Tested here as well as in afterButtons(), because this method is also registered by name and
    // can be called on its own.
    if (!tutorialOver()) return;
    const PictureSeams& seams = pictureSeams();
    // If no reward check is installed, that counts as no reward due.
    if (!seams.DailyPanel_GetReward || !seams.DailyPanel_GetReward()) return;
    callSeam(seams.DailyPanel_PanelIn, "DailyPanel_PanelIn", "the sign-in calendar is not shown");
}

void StartGame::ShowCoinPanel() {
    if (GameObject* bar = coinpanel.get()) {
        setButtonInteractable(*bar, false);
        bar->setAsLastSibling();
    }
}

void StartGame::HideCoinPanel() {
    if (GameObject* bar = coinpanel.get()) {
        setButtonInteractable(*bar, true);
        // The index is fixed, not remembered from ShowCoinPanel(), so lowering a bar that was
        // never raised, as start() does, gives the same result.
        bar->setSiblingIndex(kLoweredBarIndex);
    }
}

} // namespace core
