/*
 * Takes a normal level from its choice to its end. The level index in `ShareClass::guan` selects
 * the word and letter lists; the words become rows of pooled cells in `valuearr`, the useful
 * letters become wheel keys. The cells must exist before `GameReady` runs, because layout,
 * restoring and the reminder word all read them. Stored values carry the state between sessions:
 * the current level, the finished count, the half-played progress and the level whose letter
 * counts were bought. `success` updates them before the level-complete popup opens.
 */
#include "wordwheel/gameCtroP.hpp"

#include "core/NewCelue.hpp"
#include "core/PreLoading.hpp"
#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "core/tanchuang.hpp"
#include "core/tuisong.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "rewards/WeekendQuest.hpp"
#include "rewards/taskInformation.hpp"
#include "wordwheel/DictionaryValue.hpp"
#include "wordwheel/Epanl.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/HintshakeP.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Mulhint.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/TextLines.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/FrogAndUFO.hpp"
#include "wordwheel/Frogyd.hpp"
#include "wordwheel/Skiplevel.hpp"
#include "wordwheel/buyKeyYd.hpp"
#include "wordwheel/huaciYd.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/finishparent.hpp"
#include "wordwheel/valueKeyarry.hpp"

#include <algorithm>
#include <utility>

namespace wordwheel {
namespace {

using core::ShareClass;
using platform::Prefs;

constexpr const char* kAdjustMarkerKey = "5_3LEVELWORDSADJUST";
constexpr const char* kWordTestKey = "wordtest5_1";
constexpr const char* kPurchaseTierKey = "hsales";
constexpr float kCellGrowSeconds = 0.2f;
constexpr float kPreloadDelay = 0.2f;
constexpr int kClickSound = 0, kHintSound = 10;

bool frogActive() { return core::NewCelue::single && core::NewCelue::single->FrogActive(); }

// Holds for language 0 with a stored test value of 0. It mutes the cells' taps in `buildCells_`
// and makes `preLoadtanchuang` get the definitions panel ready.
bool definitionsOff() { return ShareClass::languenow == 0 && Prefs::getInt(kWordTestKey) == 0; }

// A cell still being filled counts as filled, so `GenxingTuisWord` passes over a word whose first
// letter is on its way.
bool isFilled(const ValueParent* cell) { return cell->Vtype == GameScene::kFilled || cell->Vtype == GameScene::kFilling; }

// The cell handlers of the definitions are off: taps on cells do nothing.
void muteCell(ValueParent& cell) {
    cell.onPointerDown.removeAllListeners();
    cell.onPointerUp.removeAllListeners();
    cell.onPointerClick.removeAllListeners();
}

} // namespace

void gameCtroP::bind(platform::TypeBuilder<gameCtroP>& t) {
    // These strings are looked up at run time: `wakeinit` invokes "preLoadtanchuang" by name, so a
    // renamed method needs its string and its callers changed together.
    t.field("frogorUfo", &gameCtroP::frogorUfo)
        .field("usehint", &gameCtroP::usehint)
        .field("week", &gameCtroP::week)
        .field("keylist4_6", &gameCtroP::keylist4_6)
        .method("initguanword", &gameCtroP::initguanword)
        .method("keyReady", &gameCtroP::keyReady)
        .method("pandkey", &gameCtroP::pandkey)
        .method("GameReady", &gameCtroP::GameReady)
        .method("initSpecal", &gameCtroP::initSpecal)
        .method("initvf", &gameCtroP::initvf)
        .method("GenxingTuisWord", &gameCtroP::GenxingTuisWord)
        .method("initGtj", &gameCtroP::initGtj)
        .method("preLoadtanchuang", &gameCtroP::preLoadtanchuang)
        .method("success", &gameCtroP::success)
        .method("skiplevel", &gameCtroP::skiplevel)
        .method("buykeySet", &gameCtroP::buykeySet)
        .method("buykeySuccess", &gameCtroP::buykeySuccess);
}

// ---- wake ----

void gameCtroP::wakeinit() {
    // The clock and the combo resets come before the mode check, so they also happen when this
    // board then switches itself off.
    startRoutine(seconds_());
    ShareClass::PlayCombo = 0;
    ShareClass::isComboing = false;
    ShareClass::wordsWhenNoCombo = 0;
    // The crossword and daily boards own `single` in their modes.
    if (ShareClass::isCrossGame || ShareClass::isDayGame) {
        setEnabled(false);
        return;
    }
    single = this;
    const int stored = Prefs::getInt(ShareClass::NOWL());
    // -1 means no level was chosen yet. The stored level is capped at the last index: with 100
    // levels and a stored 100 after the final one, level 99 is played.
    if (ShareClass::guan == -1) {
        ShareClass::guan = std::min(stored, ShareClass::Guannum() - 1);
        ReadChapter::packNow(ShareClass::guan);
    }
    // The wrong-attempt counter belongs to the stored level, so starting on a different one,
    // including after the cap above, drops it.
    if (ShareClass::guan != stored) Prefs::deleteKey(kSkipCountKey);
    invoke("preLoadtanchuang", kPreloadDelay);
}

platform::Routine gameCtroP::seconds_() {
    for (;;) {
        co_await platform::waitSeconds(1);
        ++time;
    }
}

void gameCtroP::preLoadtanchuang() {
    core::PreLoading* loader = core::PreLoading::instance();
    if (!loader) return;
    if (definitionsOff()) {
        loader->ScenePreAdd("DictionaryPanl");
        // The level's definitions are read while it is played, ready for its pager.
        DictionaryValue::prepare();
    }
    if (Prefs::getInt(kPurchaseTierKey) == 0)
        for (const char* name : {"FreePanl", "RemoveAds", "LevelSpecial", "VideoWatch"}) loader->ScenePreAdd(name);
}

// ---- words and cells ----

bool gameCtroP::playableLevel() {
    if (ShareClass::guan < 0) ShareClass::guan = 0;
    const int from = ShareClass::guan;
    if (ReadPuzzle::hasLevel(from)) return true;
    // The search stops at the shorter of the letter list and the level count. From 7, with 7 and 8
    // missing and 9 present, `next` goes 8, 9 and `passOver_(7, 9)` runs; reaching `end` means
    // nothing is left.
    const int end = std::min(int(ReadPuzzle::levelletter.size()), ShareClass::Guannum());
    int next = from + 1;
    while (next < end && !ReadPuzzle::hasLevel(next)) ++next;
    if (next >= end) {
        leaveWithoutLevels_(from);
        return false;
    }
    passOver_(from, next);
    return true;
}

void gameCtroP::passOver_(int from, int to) {
    platform::Log::warning("gameCtroP: no level " + std::to_string(from) + (to - from > 1 ? " to " + std::to_string(to - 1) : "") +
                           " in the word lists; level " + std::to_string(to) + " is played instead");
    // A frontier on a level nobody can play would never move: the levels passed over count as finished.
    const int finished = Prefs::getInt(ShareClass::FINISHNUM());
    // Moves the frontier only if it lies in the gap. Passing from 7 to 9, a finished count of 7 or
    // 8 becomes 9, while 3 or 20 stays as it is.
    if (finished >= from && finished < to) Prefs::setInt(ShareClass::FINISHNUM(), to);
    Prefs::deleteKey(kSkipCountKey);
    ShareClass::guan = to;
    ReadChapter::packNow(to);
}

void gameCtroP::leaveWithoutLevels_(int from) {
    platform::Log::warning("gameCtroP: " + ShareClass::Getlanguage() + " has no level to play from level " + std::to_string(from) +
                           " on (its word lists hold " + std::to_string(ReadPuzzle::levelletter.size()) +
                           "); back to the launch screen");
    // `guan` keeps the missing level's index here, unlike in `passOver_`; `playableLevel` returns
    // false afterwards so its caller can stop.
    blockBoard();
    core::TransitionCtrl::changeScene(kLaunchScene);
}

void gameCtroP::initguanword() {
    if (ShareClass::guan < 0) ShareClass::guan = 0;
    const int guan = ShareClass::guan;
    // Level indices start at 0 and the title at 1, so index 0 is shown as level 1.
    seam::Title_UpdateTitle(guan + 1);
    ReadPuzzle::readGuan(guan);
    // A reveal still running for the previous level must end before `valuearr` is rebuilt.
    stopRoutine(reveal_handle_);
    if (!ReadPuzzle::hasLevel(guan)) {
        platform::Log::warning("gameCtroP: no level " + std::to_string(guan) + " in the word lists; the board stays empty");
        vstr.clear();
        wordLength.clear();
        return;
    }
    const std::vector<std::string_view> words = textPieces(ReadPuzzle::levelword[std::size_t(guan)], ';');
    // The pieces are views into the word list; assigning them to `vstr` copies them into strings
    // of its own, which can be reordered without touching the list.
    vstr.assign(words.begin(), words.end());
    // Must come before `buildCells_`: the order `vstr` has now fixes the rows, and `valuearr[i]`
    // and `wordLength[i]` belong to `vstr[i]` from here on.
    Generalfunction::cipaixu(vstr);
    Skiplevel::init(int(platform::Unicode::length(ReadPuzzle::levelletter[std::size_t(guan)])), int(vstr.size()));
    buildCells_(vstr);
    if (!ShareClass::isDayGame) reveal_handle_ = startRoutine(reveal_());
}

void gameCtroP::buildCells_(const std::vector<std::string>& words) {
    // Each word gets a row even when the pool is missing or runs dry, which keeps row and word
    // indices equal. A row can therefore be shorter than its entry in `wordLength`, or empty.
    valuearr.assign(words.size(), {});
    wordLength.clear();
    valueKeyarry* pool = vkarry.get();
    if (!pool) platform::Log::warning("gameCtroP on " + gameObject().name() + ": no piece pool; no answer cells");
    const bool mute = definitionsOff();
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Counts letters, not bytes: "été" takes three cells although it is five bytes long in
        // UTF-8.
        const std::size_t length = platform::Unicode::length(words[i]);
        wordLength.push_back(int(length));
        for (std::size_t j = 0; pool && j < length; ++j) {
            ValueParent* cell = pool->Getvbtn();
            if (!cell) break;
            // A pooled cell must not pay the star coins of the level it came from.
            cell->hasStar = false;
            if (mute) muteCell(*cell);
            valuearr[i].push_back(cell);
        }
    }
}

platform::Routine gameCtroP::reveal_() {
    co_await platform::nextFrame();
    // The cells are held by reference: a level cleared mid-reveal leaves nothing dangling.
    std::vector<std::vector<platform::Ref<ValueParent>>> cells;
    for (const std::vector<ValueParent*>& word : valuearr) cells.emplace_back(word.begin(), word.end());
    const int words = int(cells.size());
    // The last row's length stands for the longest word. Columns from `n` on are not visited, so
    // no earlier row may be longer than `n`.
    const int n = std::max(words == 0 ? 0 : int(cells.back().size()), words);
    // Small boards pause longer between diagonals: n = 3 gives 0.8 / 5 * 0.5 + 0.01 = 0.09 s, n =
    // 6 gives 0.025 s. With n = 0 the loop below does not run, so the negative step is not used.
    const float step = n > 5 ? 0.025f : 0.8f / float(2 * n - 1) * 0.5f + 0.01f;
    // Cells appear by diagonals, where word index plus letter index equals `k`. For k = 2 these
    // are (2,0), (1,1) and (0,2); the last diagonal, 2n - 2, is the corner (n-1, n-1).
    for (int k = 0; k <= 2 * n - 2; ++k) {
        bool any = false;
        for (int y = 0; y < n; ++y) {
            const int x = k - y;
            if (x < 0 || x >= words || y >= int(cells[std::size_t(x)].size())) continue;
            ValueParent* cell = cells[std::size_t(x)][std::size_t(y)].get();
            if (!cell) continue;
            any = true;
            platform::Tweens::scale(cell->gameObject(), 1.0f, kCellGrowSeconds)
                ->onComplete([self = platform::Ref<gameCtroP>(this), shown = platform::Ref<ValueParent>(cell)] {
                    // The tween ends 0.2 s later, when the board or the cell may be gone, so both
                    // references are tested first.
                    if (self && shown) FrogAndUFO::cellShown(shown.get(), self->Vsize);
                });
        }
        // A diagonal without live cells costs no pause.
        if (any) co_await platform::waitSeconds(step);
    }
}

// ---- keys ----

void gameCtroP::pandkey() {
    // A negative index is read as 0 and one past the lists gives empty strings, which leads to no
    // keys rather than a bad access.
    const std::size_t guan = std::size_t(std::max(ShareClass::guan, 0));
    testkey = guan < ReadPuzzle::levelletter.size() ? ReadPuzzle::levelletter[guan] : std::string();
    const std::string words = guan < ReadPuzzle::levelword.size() ? ReadPuzzle::levelword[guan] : std::string();
    keylist4_6.clear();
    // Letters that occur in no word get no key: wheel "catz" with words "cat;act" yields c, a, t.
    // A letter repeated on the wheel is tested each time, so a used one gets a key per occurrence.
    for (const std::string& letter : platform::Unicode::letters(testkey))
        if (words.find(letter) != std::string::npos) keylist4_6.push_back(letter);
}

void gameCtroP::keyReady(int R) {
    pandkey();
    const int num = int(keylist4_6.size());
    Generalfunction& geometry = Generalfunction::instance();
    // Has to precede the loop, which reads one `position` for each of the `num` keys.
    geometry.InitPosition(num, R);
    KeyParent::keynum = num;
    valueKeyarry* pool = vkarry.get();
    if (!pool) {
        platform::Log::warning("gameCtroP on " + gameObject().name() + ": no piece pool; no wheel keys");
        return;
    }
    // Only the very first level before the swipe tutorial shows its keys at once.
    const bool flyIn = ShareClass::guan != 0 || Prefs::hasKey(kSwipeTutorialKey);
    for (int index = 0; index < num; ++index) {
        KeyParent* key = pool->Getkbtn();
        if (!key) break;
        const platform::Vec2 target = geometry.position[std::size_t(index)];
        if (flyIn) {
            // A flying key starts at the origin with scale 0, and `DoinitActor` receives its place
            // on the circle. Without the fly-in it is put there directly.
            key->rectposition({0, 0});
            key->transform().setLocalScale({0, 0, 0});
            key->DoinitActor(target);
        } else {
            key->rectposition(target);
        }
        key->tvalue(keylist4_6[std::size_t(index)]);
        keylist.emplace_back(key);
    }
}

// ---- set-up ----

void gameCtroP::GameReady() {
    HintshakeP::clear();
    sucflag = false;
    if (Epanl* panel = ep.get()) panel->init();
    // `Vsize` is needed further down, where `initGtj` places the creature, and by the reveal's
    // callbacks.
    Vsize = Generalfunction::instance().initValue(valuearr);
    spWnum = -1;
    // A level has either the coin creature or a star word, so the star word is chosen only while
    // the creature is inactive.
    if (!frogActive()) {
        initSpecal();
        FrogAndUFO::DontPlay();
    }
    // Restoring comes before the tutorials and before `GenxingTuisWord`, which would otherwise
    // take an already found word as the first open one.
    initvf();
    initGtj();
    initQuest();
    GenxingTuisWord();
    usehint = 0;
    hintPosition = {0, 0};
    if (GUIBezierPath* trail = GUIBezierPath::single.get()) trail->SetLineMat();
}

void gameCtroP::initQuest() {
    if (ShareClass::languenow != 0) return;
    rewards::taskInformation& quests = rewards::taskInformation::instance();
    quests.ReceiveForLevel();
    if (!quests.weekflag()) {
        if (platform::GameObject* banner = week.get()) platform::destroy(banner);
        week = nullptr;
        return;
    }
    if (platform::GameObject* banner = week.get()) {
        if (auto* quest = banner->getComponent<rewards::WeekendQuest>()) quest->MoveAction();
        return;
    }
    // The banner is made a frame later, so the flag keeps a second level start in between from
    // making another one.
    if (!std::exchange(weekBannerPending_, true)) startRoutine(makeWeekBanner_());
}

platform::Routine gameCtroP::makeWeekBanner_() {
    co_await platform::nextFrame();
    // Cleared before the lookups, so that after a failed attempt the next level start can try
    // again.
    weekBannerPending_ = false;
    core::PreLoading* loader = core::PreLoading::instance();
    const platform::TemplateRef source = loader ? loader->gettranForname(kWeekBannerTemplate) : nullptr;
    platform::GameObject* canvas = platform::GameObject::find("Canvas");
    if (!source || !canvas) {
        platform::Log::warning("gameCtroP: no weekend banner template or no \"Canvas\"; the weekend banner is not shown");
        co_return;
    }
    platform::GameObject* banner = platform::instantiate(*source, canvas);
    banner->transform().setLocalScale({1, 1, 1});
    banner->transform().setAnchoredPosition({0, 400});
    week = banner;
    // The banner reads its target as it starts; the level it was made for then slides it in.
    co_await platform::nextFrame();
    // `week` is read again because the banner may have been removed during the awaited frame.
    if (auto* quest = week ? week->getComponent<rewards::WeekendQuest>() : nullptr) quest->MoveAction();
}

void gameCtroP::initvf() {
    vstrF.clear();
    vfnum = 0;
    Prefs::setInt(kAdjustMarkerKey, 1);
    const int guan = ShareClass::guan;
    const int stored = Prefs::getInt(ShareClass::NOWL());
    const bool hasProgress = Prefs::hasKey(ShareClass::FINISHWORD());
    platform::Log::info("NOWL : " + std::to_string(stored));
    platform::Log::info("ShareClass.guan : " + std::to_string(guan));
    platform::Log::info(std::string("FINISHWORD stored: ") + (hasProgress ? "yes" : "no"));
    // A half-played level's progress belongs to that level alone.
    if (stored != guan) Prefs::deleteKey(ShareClass::FINISHWORD());
    else if (hasProgress) finishw(Prefs::getString(ShareClass::FINISHWORD()));
    // Written only after the comparison above; done earlier, the two indices would always match
    // and another level's progress would be restored here.
    Prefs::setInt(ShareClass::NOWL(), guan);
}

void gameCtroP::jiluJINdu() {
    if (sucflag) {
        // Storing the following index makes the next start open the next level; the finished
        // level's progress is of no more use.
        Prefs::setInt(ShareClass::NOWL(), ShareClass::guan + 1);
        Prefs::deleteKey(ShareClass::FINISHWORD());
        return;
    }
    // Without rows there is nothing to save, and writing would replace the stored progress with
    // that of an empty board.
    if (!valuearr.empty()) Prefs::setString(ShareClass::FINISHWORD(), progressString());
}

void gameCtroP::GenxingTuisWord() {
    for (std::size_t i = 0; i < vstr.size() && i < valuearr.size(); ++i) {
        if (valuearr[i].empty() || isFilled(valuearr[i].front())) continue;
        core::tuisong::tui_word = vstr[i];
        return;
    }
    // All words are shown, so the shared reminder word is emptied instead of keeping a solved one.
    core::tuisong::tui_word.clear();
}

void gameCtroP::initGtj() {
    bool creature = frogActive();
    if (creature) FrogAndUFO::place(frogorUfo, valuearr.empty() || valuearr.front().empty() ? nullptr : valuearr.front().front(), Vsize);
    // From here on `creature` means that its guide opens now, which happens only while its shown
    // key is absent.
    creature = creature && !Prefs::hasKey(Frogyd::kShownKey);
    if (creature) Frogyd::Open();
    if (Mulhint* reveal = Mulhint::single.get()) reveal->init(creature);
    // At most one tutorial or offer starts: the creature's guide first, then the hint guide, then
    // the letter-count guide, and the offer last. `isyd` is read after `init`, which was told
    // whether the creature's guide is open.
    if (creature || (Mulhint::single && Mulhint::single->isyd)) return;
    buyKeyYd::startYd();
    if (!buyKeyYd::flag) seam::NormalTwenty_Open();
}

void gameCtroP::setbeforSetValue(int n) {
    // Finding a word ends the swipe tutorial.
    if (huaciYd::syd)
        if (core::tanchuang* popup = core::tanchuang::nowPopup()) popup->tyback();
    GenxingTuisWord();
    GameScene::setbeforSetValue(n);
    if (Mulhint* reveal = Mulhint::single.get()) reveal->fhKuang();
    FrogAndUFO::WordFinish();
}

// The arguments are not used; `usehint` counts from the 0 that `GameReady` sets.
void gameCtroP::hintreport(int, int, int) {
    seam::StasticsReporter_reportLevelHint();
    ++usehint;
}

void gameCtroP::buykeySet(bool) {}

// ---- letter counts ----

void gameCtroP::initkeySyNum() {
    platform::Log::info("Init key shengyu");
    // The key's presence is tested too, so that a missing entry is not taken for a purchase on
    // level 0.
    const bool bought = Prefs::hasKey(kCountsBoughtKey) && Prefs::getInt(kCountsBoughtKey) == ShareClass::guan;
    if (!bought) Prefs::deleteKey(kCountsBoughtKey);
    GameScene::initkeySyNum();
    keybuySet(bought, false);
}

void gameCtroP::buykeybtn() {
    // Disabled at the first tap, so a second one cannot start the purchase or the guide's display
    // again; `keybuySet` decides when it is enabled.
    if (platform::Button* button = buykeyobj.get()) button->setInteractable(false);
    if (!buyKeyYd::flag) {
        GameScene::buykeybtn();
        return;
    }
    seam::playsound(kClickSound);
    seam::playsound(kHintSound);
    if (buyKeyYd* guide = buyKeyYd::single.get()) guide->btnbuy();
}

// The index lets `initkeySyNum` recognise the purchase: a stored 20 shows the counts when level 20
// is set up again and is deleted on level 21.
void gameCtroP::buykeySuccess() { Prefs::setInt(kCountsBoughtKey, ShareClass::guan); }

void gameCtroP::afterbuyKey() { keybuySet(true, true); }

void gameCtroP::keybuySet(bool flag, bool btnflag) {
    KeyParent::buykey = flag;
    for (const platform::Ref<KeyParent>& key : keylist)
        if (KeyParent* k = key.get()) k->keyNumSet(flag, btnflag);
    const int guan = ShareClass::guan;
    // Any one reason locks the button. With 16 stored as the unlock level, index 16 without bought
    // counts is open; index 15 stays locked whatever is stored.
    const bool locked = flag || guan < Prefs::getInt(kCountsUnlockKey) || guan <= kLastLockedLevel;
    buykeySet(locked);
    if (platform::Button* button = buykeyobj.get()) button->setInteractable(!locked);
}

void gameCtroP::relayout() {
    // The keys sit on the wheel, which its panel carries along; only the cells follow the answer area.
    Vsize = Generalfunction::instance().initValue(valuearr);
}

// ---- level end ----

void gameCtroP::success(bool skip) {
    vstrFLevelDic.insert(vstrFLevelDic.end(), vstrF.begin(), vstrF.end());
    // Turns the list so the latest word comes first: starting empty, found words a, b, c end as c,
    // b, a.
    std::reverse(vstrFLevelDic.begin(), vstrFLevelDic.end());
    FrogAndUFO::report();
    Prefs::deleteKey(ShareClass::FINISHWORD());
    Prefs::deleteKey(kSkipCountKey);
    finishparent::pageFflag = false;
    const int guan = ShareClass::guan;
    // Compared before the count is raised. With 20 finished, solving index 20 is a first
    // completion and stores 21; replaying index 8 leaves the count alone.
    finishparent::levelCflag = guan == Prefs::getInt(ShareClass::FINISHNUM());
    if (finishparent::levelCflag) {
        Prefs::setInt(ShareClass::FINISHNUM(), guan + 1);
        seam::StasticsReporter_levelComplete();
    }
    seam::FlurryMsg_OnWordFindPass();
    seam::TestFlurry_Report_WordFind_LevelPass(guan);
    if (ReadChapter::packFinish(guan)) {
        finishparent::pageFflag = true;
        ++ShareClass::Pack;
    }
    // A skipped level gets all the bookkeeping above but neither the interstitial nor the popup.
    if (skip) return;
    platform::Log::info("timer : " + std::to_string(time));
    if (seam::AdManager_interAdIsLoaded()) seam::AdManager_ShowInterAd();
    seam::finishparent_Open();
}

void gameCtroP::ADfinish() { seam::finishparent_Open(); }

void gameCtroP::skiplevel() { skipToNextLevel_(); }

void gameCtroP::nextbtn() {
    // The discount is dropped even if a word cannot be spelled and the level therefore stays.
    Prefs::deleteKey(kHintDiscountKey);
    if (allWordsSpellable()) skiplevel();
}

} // namespace wordwheel
