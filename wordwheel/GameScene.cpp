/*
 * Runs a letter-wheel board: it judges the swiped word, fills its cells, restores and writes out
 * progress, and ends the level. A release leads to panduan, which passes a right word through
 * zhengque and setValue to the fill_ routine; timed skips join the same path in testbtn. vstr and
 * valuearr are parallel, so one index names a word and its cells. vstrF gains a word as soon as it
 * is found, while vfnum rises only when its fill has finished, so the level ends after the last
 * animation. Derived boards supply the level set-up and the success step through the hooks.
 */
#include "wordwheel/GameScene.hpp"
#include "wordwheel/LevelDictionaryPanel.hpp"

#include "core/CutAnim.hpp"
#include "core/PreLoading.hpp"
#include "core/DotweenAction.hpp"
#include "core/MissingService.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "core/tanchuang.hpp"
#include "picturegame/ShoppingPanel.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/BonusRewardManager.hpp"
#include "wordwheel/Epanl.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/HintshakeP.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Kthemes.hpp"
#include "wordwheel/FrogAndUFO.hpp"
#include "wordwheel/finishparent.hpp"
#include "wordwheel/LevelRules.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/TextLines.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/NewSkipLevel.hpp"
#include "wordwheel/Skiplevel.hpp"
#include "wordwheel/hintyd.hpp"
#include "wordwheel/huaciYd.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/guli.hpp"
#include "wordwheel/tishi.hpp"
#include "wordwheel/valueKeyarry.hpp"
#include "wordwheel/xsTextP.hpp"
#include "wordwheel_front/CrossPause.hpp"

#include <algorithm>

namespace wordwheel {
namespace {

using core::ShareClass;
using platform::Unicode;
using platform::Prefs;

constexpr int kClickSound = 0, kWrongSound = 8, kNewBonusSound = 9, kCorrectSound = 5, kFilledSound = 4;
constexpr float kFillDelay = 0.3f, kHintFillDelay = 0.5f, kLetterStep = 0.02f, kComboWait = 1.0f, kFillTail = 0.2f;
constexpr float kSkipStep = 0.5f;
constexpr float kKeyGrow = 1.05f, kKeyGrowSeconds = 0.2f, kKeyShrink = 0.01f, kKeyShrinkSeconds = 0.1f;
constexpr float kSuccessPause = 0.5f;
const std::string kHomeScene = "Start2";
const platform::Color kBlockingShade{0, 0, 0, 0.0001f};

// Handled covers more than right words: a word found before is Handled too, although it still
// raises the miss counter.
enum class Judgement { Wrong, Handled };


bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

void stopTrailParticles() {
    if (GUIBezierPath* trail = GUIBezierPath::single.get()) trail->SetParticleSystem(false);
}

} // namespace

// The method names are also used as strings by invoke in this file ("ADfinish", "bonguli"), so a
// rename here has to be made there as well.
void GameScene::bind(platform::TypeBuilder<GameScene>& t) {
    t.field("BonusYing", &GameScene::BonusYing)
        .field("Vsize", &GameScene::Vsize)
        .field("zhepanl", &GameScene::zhepanl)
        .field("sucflag", &GameScene::sucflag)
        .field("loadfinish", &GameScene::loadfinish)
        .field("vkarry", &GameScene::vkarry)
        .field("ep", &GameScene::ep)
        .field("xText", &GameScene::xText)
        .field("title", &GameScene::title)
        .field("gulisrc", &GameScene::gulisrc)
        .field("vfnum", &GameScene::vfnum)
        .field("spWnum", &GameScene::spWnum)
        .field("AwakeZhePanel", &GameScene::AwakeZhePanel)
        .field("isSkip", &GameScene::isSkip)
        .field("testkey", &GameScene::testkey)
        .field("buykeyobj", &GameScene::buykeyobj)
        .field("buykprb", &GameScene::buykprb)
        .method("wakeinit", &GameScene::wakeinit)
        .method("BeforSuccess", &GameScene::BeforSuccess)
        .method("ADfinish", &GameScene::ADfinish)
        .method("initGame", &GameScene::initGame)
        .method("jiluJINdu", &GameScene::jiluJINdu)
        .method("nextbtn", &GameScene::nextbtn)
        .method("buykeybtn", &GameScene::buykeybtn)
        .method("afterbuyKey", &GameScene::afterbuyKey)
        .method("Pausebtn", &GameScene::Pausebtn)
        .method("startSuccesstor", &GameScene::startSuccesstor)
        .method("sucClear", &GameScene::sucClear)
        .method("SetBonusYingActive", &GameScene::SetBonusYingActive)
        .method("SetBonusYingDisable", &GameScene::SetBonusYingDisable)
        .method("panduan", &GameScene::panduan)
        .method("bonguli", &GameScene::bonguli)
        .method("SkipLevel", &GameScene::SkipLevel)
        .method("testbtn", &GameScene::testbtn)
        .method("OnSkipLevelBtnClick", &GameScene::OnSkipLevelBtnClick);
}

// ---- hooks: what the base does ----

void GameScene::wakeinit() {}
// Called after a found word's fill has started and before vstrF is compared with vstr, so an
// override can still add words that the crossings completed.
void GameScene::valueArrf() {}
// Runs at the start of a fill, before its first wait, so the key counts drop at once and not when
// the letters appear.
void GameScene::setbeforSetValue(int n) {
    if (n >= 0 && std::size_t(n) < vstr.size()) GxKeySyforWord(vstr[std::size_t(n)]);
}
// The place for an end animation: an override has to reach success itself, as burstKeys_ does
// through successLater_.
void GameScene::BeforSuccess() { success(false); }
// Gets false at a normal end and true when skipToNextLevel_ leaves the level.
void GameScene::success(bool) {}
void GameScene::skiplevel() {}
void GameScene::ADfinish() {}
void GameScene::initGame() { loadfinish = false; }
void GameScene::hintreport(int, int, int) {}
void GameScene::jiluJINdu() {}
void GameScene::nextbtn() {}
void GameScene::buykeySuccess() {}
void GameScene::afterbuyKey() {}
void GameScene::relayout() {}

// Gives each key the number of times its letter occurs in the words still to be found. With CAT
// and TEA open, T and A get 2, C and E get 1, and a key whose letter is in neither gets 0. Words
// already in vstrF are left out, so restored progress must be in place first.
void GameScene::initkeySyNum() {
    for (const std::string& word : vstr)
        if (!contains(vstrF, word))
            for (const std::string& letter : Unicode::letters(word)) ++keysynum[letter];
    for (const platform::Ref<KeyParent>& key : keylist)
        if (KeyParent* k = key.get()) {
            const auto count = keysynum.find(k->tvalue());
            k->NuminG(count == keysynum.end() ? 0 : count->second);
        }
    // Emptied so that the next count does not add to this one.
    keysynum.clear();
}

// Takes one off for each occurrence, so a letter that the word holds twice costs its key two.
// After CAT is filled in the example of initkeySyNum, T and A stand at 1 and C at 0.
void GameScene::GxKeySyforWord(const std::string& word) {
    for (const std::string& letter : Unicode::letters(word))
        for (const platform::Ref<KeyParent>& key : keylist)
            if (KeyParent* k = key.get(); k && k->tvalue() == letter) k->NuminG(k->NuminG() - 1);
}

// ---- life ----

void GameScene::awake() {
    ShareClass::zhepanl(AwakeZhePanel.get());
    if (platform::GameObject* panel = AwakeZhePanel.get()) zhepanl = panel->getComponent<platform::Image>();
    // A reference set in the scene wins; only an empty one is looked up on this object.
    if (!vkarry) vkarry = getComponent<valueKeyarry>();
    if (!gulisrc) gulisrc = getComponent<guli>();
    wakeinit();
    ShareClass::bonusCollectEvent.add(this, [this] { SetBonusYingActive(); });
    // Another language (or restored progress) has other bonus words found and other stages.
    ShareClass::changeEvent.add(this, [this] {
        if (Epanl* panel = ep.get()) panel->init();
    });
    // The listener above serves later collections; a last stage that was already reached has to be
    // shown here.
    if (BonusRewardManager::isLastStage()) SetBonusYingActive();
    isSkip = false;
}

void GameScene::onDestroy() {
    ShareClass::bonusCollectEvent.remove(this);
    ShareClass::changeEvent.remove(this);
    // Cleared only if it still points here, so that another board which has taken the place keeps
    // it.
    if (single.get() == this) single.reset();
}

void GameScene::update() {
    // The back key is ignored while a finger is down, so it cannot cut into a swipe.
    if (platform::Input::getKeyDown(platform::KeyCode::Escape) && platform::Input::touchCount() == 0) backKey_();
    if (platform::Input::getMouseButtonDown(0)) KeyParent::press = true;
    if (platform::Input::getMouseButtonUp(0)) release_();
}

// Closes only the topmost thing per press: the shop first, then a popup, and the pause screen only
// if neither is open. During a scene change the key does nothing.
void GameScene::backKey_() {
    if (core::CutAnim::isLoading) return;
    picturegame::ShoppingPanel* shop = picturegame::ShoppingPanel::instance().get();
    if (shop && shop->gameObject().activeInHierarchy()) {
        shop->ClosePanel();
        return;
    }
    if (auto& testLog = ShareClass::hooks.testLog) testLog("touchCount:" + std::to_string(platform::Input::touchCount()));
    if (core::tanchuang::ishaveNowPopup()) {
        if (core::tanchuang* popup = core::tanchuang::nowPopup()) popup->tyback();
        return;
    }
    // sucflag is raised by blockBoard and sucClear, so a solved or cleared board does not open the
    // pause screen.
    if (!sucflag) Pausebtn();
}

// A swipe is judged only while the dim panel is hidden, or under the swipe tutorial, which is
// exempt from that rule. Otherwise the letters are dropped without counting as a miss.
void GameScene::release_() {
    KeyParent::press = false;
    stopTrailParticles();
    if (!ShareClass::zhepanlShown() || huaciYd::syd) panduan();
    else cancelSwipe_();
}

void GameScene::onApplicationPause(bool paused) {
    if (!paused) {
        // A swipe cut by the pause is judged as released.
        panduan();
        return;
    }
    if (GUIBezierPath* trail = GUIBezierPath::single.get())
        if (platform::ParticleEffect* sparkles = trail->ps.get()) sparkles->stop();
}

void GameScene::clearSelection_() {
    if (keylist.empty()) return;
    if (KeyParent* first = keylist.front().get()) first->clear();
}

// Resetting the string matters as much as hiding the strip: a later panduan, such as the one on
// return from a pause, then finds no word to judge a second time.
void GameScene::hidePreview_() {
    xsTextP* preview = xText.get();
    if (!preview) return;
    preview->str.reset();
    if (platform::GameObject* strip = preview->rect.get()) strip->setActive(false);
}

void GameScene::cancelSwipe_() {
    clearSelection_();
    hidePreview_();
    if (xsTextP* preview = xText.get())
        if (platform::GameObject* strip = preview->rect.get()) strip->transform().setAnchoredPosition({0, 0});
}

// ---- operations ----

void GameScene::Pausebtn() {
    platform::Log::info("Pause click");
    // No pause while letters are selected.
    if (!KeyParent::keys.empty()) return;
    seam::playsound(kClickSound);
    wordwheel_front::CrossPause::openbtn();
}

// loadfinish lets only the first call through until initGame lowers it again, so ADfinish is not
// scheduled twice for one level.
void GameScene::startSuccesstor() {
    if (loadfinish) return;
    loadfinish = true;
    invoke("ADfinish", 0);
}

// Empties the board and builds the next level on it. Running fills are stopped before their cells
// go back to the pool, the pieces go back before the lists that name them are emptied, and
// initGame comes last.
void GameScene::sucClear() {
    ShareClass::PlayCombo = 0;
    ShareClass::isComboing = false;
    ShareClass::wordsWhenNoCombo = 0;
    sucflag = true;
    // A fill or a timed skip still running from the old level must not act on the new one.
    for (const platform::RoutineHandle& fill : fills_) stopRoutine(fill);
    fills_.clear();
    stopRoutine(skip_);
    isSkip = false;
    if (Epanl* panel = ep.get()) panel->clear();
    vstrFLevelDic.clear();
    vstrF.clear();
    valueKeyarry* pool = vkarry.get();
    if (pool) {
        for (const platform::Ref<KeyParent>& key : keylist) pool->clearK(key.get());
        for (const std::vector<ValueParent*>& word : valuearr)
            for (ValueParent* cell : word) pool->clearV(cell);
    } else {
        platform::Log::warning("GameScene on " + gameObject().name() + ": no piece pool; the old level's pieces stay");
    }
    keylist.clear();
    valuearr.clear();
    // vstr, wordLength and vfnum are not reset above, so the new level's set-up has to replace
    // them.
    initGame();
}

// Moves the bought word to the front by a swap, in the stored list as well as in the returned
// copy: A, B, C with C bought becomes C, B, A. An empty or unlisted word leaves the order alone.
std::vector<std::string> GameScene::getvstrFLevelDic() {
    const std::string& bought = LevelDictionaryPanel::currentBuyword;
    const auto at = bought.empty() ? vstrFLevelDic.end() : std::find(vstrFLevelDic.begin(), vstrFLevelDic.end(), bought);
    if (at != vstrFLevelDic.end()) std::iter_swap(vstrFLevelDic.begin(), at);
    return vstrFLevelDic;
}

void GameScene::SetBonusYingActive() {
    if (platform::GameObject* glow = BonusYing.get(); glow && !glow->activeSelf()) glow->setActive(true);
}

void GameScene::SetBonusYingDisable() {
    if (platform::GameObject* glow = BonusYing.get(); glow && glow->activeSelf()) glow->setActive(false);
}

// ---- the word check ----

void GameScene::wrongAttempt_() {
    // Counts misses in a row; a found level word or a new bonus word sets it back to 0.
    ++HintshakeP::cuowunum;
    Skiplevel::isopen();
}

// Two locks in one: sucflag holds back the pause screen, and the shown panel makes release_ drop
// swipes. The shade is almost fully transparent, so the board stays visible.
void GameScene::blockBoard() {
    sucflag = true;
    ShareClass::zhepanlset(true);
    if (platform::Image* shade = zhepanl.get()) shade->setColor(kBlockingShade);
}

// The last word is found but its fill still runs; fill_ ends the level later. jiluJINdu is called
// again because the call in zhengque came before valueArrf could add words.
void GameScene::solved_() {
    blockBoard();
    jiluJINdu();
}

// Judges the word held by the preview. The tests run in order: length, found before, level word,
// bonus word. With only 3 and 4 in wordLength, a five-letter swipe is wrong at once and is never
// looked up as a bonus word. An empty preview does nothing, and a single letter is cancelled
// without counting as a miss.
void GameScene::panduan() {
    clearSelection_();
    xsTextP* preview = xText.get();
    if (!preview || !preview->str || preview->str->empty()) return;
    const std::string word = *preview->str;
    const int length = int(Unicode::length(word));
    if (length < 2) {
        cancelSwipe_();
        return;
    }
    // True until the hint guide's key is stored, once the finished count is above 1. A wrong word
    // then opens the guide in place of the wrong-word display.
    const bool guide = !Prefs::hasKey(kHintGuide) && Prefs::getInt(ShareClass::FINISHNUM()) > 1;
    Judgement result = Judgement::Handled;
    if (std::find(wordLength.begin(), wordLength.end(), length) == wordLength.end()) {
        if (!huaciYd::syd && !guide) toast_(tishi::kWrongLength);
        wrongAttempt_();
        result = Judgement::Wrong;
    } else if (contains(vstrF, word)) {
        seam::playsound(kWrongSound);
        havewords(word);
        wrongAttempt_();
    } else {
        bool matched = false;
        // There is no break, so a word that stands twice in the level fills both places and enters
        // vstrF twice, which the size comparison below relies on.
        for (std::size_t i = 0; i < vstr.size(); ++i) {
            if (vstr[i] != word) continue;
            matched = true;
            // Added before zhengque, whose jiluJINdu call must already see the word as found.
            vstrF.push_back(word);
            zhengque(int(i));
            valueArrf();
            if (vstrF.size() == vstr.size()) solved_();
        }
        if (matched) HintshakeP::cuowunum = 0;
        else if (judgeBonus_(word) == 0) result = Judgement::Wrong;
    }
    // The preview is left to cuowu here; the other outcomes fall through and hide it.
    if (result == Judgement::Wrong && !guide) {
        preview->cuowu();
        return;
    }
    if (result == Judgement::Wrong) hintyd::yd(hintyd::kHintGuide);
    hidePreview_();
}

int GameScene::judgeBonus_(const std::string& word) {
    Epanl* panel = ep.get();
    if (!panel) core::reportMissingService("GameScene bonus-word panel", "bonus words are not recognised");
    const int type = panel ? panel->containtype(word) : Epanl::kNotBonus;
    if (type == Epanl::kNewBonus) {
        seam::playsound(kNewBonusSound);
        if (xsTextP* preview = xText.get()) preview->Eword();
        // The praise waits longer for longer words: four letters give 4 * 0.1 + 0.3 = 0.7 seconds.
        invoke("bonguli", float(Unicode::length(word)) * 0.1f + 0.3f);
        HintshakeP::cuowunum = 0;
    } else if (type == Epanl::kFoundBefore) {
        seam::playsound(kWrongSound);
        toast_(tishi::kDuplicateBonus);
        wrongAttempt_();
    } else {
        wrongAttempt_();
    }
    return type;
}

// Marks the cells as filling at once, though their letters come only after a delay. testbtn passes
// over such cells, so it does not pick the same word again meanwhile. The caller must have added
// the word to vstrF.
void GameScene::zhengque(int n) {
    if (n < 0 || std::size_t(n) >= valuearr.size()) {
        platform::Log::warning("GameScene: no cells for word " + std::to_string(n));
        return;
    }
    seam::playsound(kCorrectSound);
    // A timed skip solves words in quick succession, so they get no praise.
    if (!isSkip) {
        if (guli* praise = gulisrc.get()) praise->guliAction();
        else core::reportMissingService("GameScene praise", "correct-word praise not shown");
    }
    std::vector<platform::Vec3> positions;
    for (ValueParent* cell : valuearr[std::size_t(n)]) {
        positions.push_back(cell->transform().position());
        cell->setValue("", kFilling);
    }
    if (xsTextP* preview = xText.get()) preview->zhenque(positions, Vsize);
    setValue(n, false);
    jiluJINdu();
}

void GameScene::havewords(const std::string& str) {
    const auto at = std::find(vstr.begin(), vstr.end(), str);
    if (at == vstr.end() || std::size_t(at - vstr.begin()) >= valuearr.size()) return;
    for (ValueParent* cell : valuearr[std::size_t(at - vstr.begin())]) {
        // Put back first, so a repeat that arrives during a shake does not start from a shifted
        // place.
        cell->resetPosition();
        core::DotweenAction::shake(&cell->gameObject());
    }
}

void GameScene::bonguli() {
    if (guli* praise = gulisrc.get()) praise->bonusguli();
    else core::reportMissingService("GameScene praise", "bonus-word praise not shown");
}

void GameScene::toast_(int type) {
    if (tishi* toast = tishi::single.get()) toast->setText(type);
    else core::reportMissingService("GameScene word toast", "word toast not shown");
}

// ---- the fill ----

void GameScene::setValue(int n, bool isHint) {
    // fill_ indexes both lists without a check of its own, so both bounds are tested here.
    if (n < 0 || std::size_t(n) >= valuearr.size() || std::size_t(n) >= vstr.size()) {
        platform::Log::warning("GameScene: no word " + std::to_string(n) + " to fill");
        return;
    }
    // Finished fills are dropped, so the list does not grow through the level; the ones kept are
    // those sucClear may have to stop.
    std::erase_if(fills_, [](const platform::RoutineHandle& fill) { return fill.done(); });
    fills_.push_back(startRoutine(fill_(n, isHint)));
}

platform::Routine GameScene::fill_(int n, bool isHint) {
    // The word and its cells are taken before the first wait and the cells held by reference:
    // a board cleared or torn down mid-fill leaves nothing dangling.
    const std::vector<std::string> letters = Unicode::letters(vstr[std::size_t(n)]);
    std::vector<platform::Ref<ValueParent>> cells(valuearr[std::size_t(n)].begin(), valuearr[std::size_t(n)].end());
    setbeforSetValue(n);
    bool starred = false;
    co_await platform::waitSeconds(isHint ? kHintFillDelay : kFillDelay);
    const int coins = core::NewCelue::single ? core::NewCelue::single->getSpewCoin() : 1;
    for (std::size_t j = 0; j < cells.size() && j < letters.size(); ++j) {
        ValueParent* cell = cells[j].get();
        if (!cell) continue;
        if (platform::GameObject* letter = cell->gameObject().childCount() > 1 ? cell->gameObject().child(1) : nullptr)
            letter->transform().setLocalScale(letter->transform().localScale() * 0.8f);
        cell->setValue(letters[j], kFilled);
        co_await platform::waitSeconds(kLetterStep);
        // Looked up again because the cell may have gone during the wait.
        if (!(cell = cells[j].get())) continue;
        cell->ZoomPlay();
        if (ReadPuzzle::sW && cell->hasStar) {
            starred = true;
            // Lowered as the coins are paid, so a crossing word that fills this cell later does
            // not pay for it again.
            cell->hasStar = false;
            core::scjinbi::arcGain(coins, &cell->gameObject(), 0.6f);
        }
    }
    seam::playsound(kFilledSound);
    if (starred) {
        float wait = 0;
        if (ReadPuzzle::sW) {
            const int paid = speNum(*ReadPuzzle::sW) * coins;
            // A tenth of a second per coin, at most one second: 4 star letters at 2 coins wait
            // 0.8, while 4 at 3 coins make 12 and wait 1.0.
            wait = paid > 9 ? 1.0f : float(paid) * 0.1f;
        }
        // initSpecal places no stars on levels up to this number, so a replay does not pay again.
        Prefs::setInt(ShareClass::SPELEVEL(), ShareClass::guan);
        co_await platform::waitSeconds(wait);
    }
    ShareClass::isComboing = true;
    co_await platform::waitSeconds(kComboWait);
    co_await platform::waitSeconds(kFillTail);
    // Fills may overlap, and only the one that brings the count to the full number goes on to end
    // the level. With five words and two restored, that is the third fill.
    if (++vfnum != int(vstr.size())) co_return;
    if (Prefs::hasKey(ShareClass::EWKEY())) Prefs::deleteKey(ShareClass::EWKEY());
    if (!ShareClass::isDayGame && Prefs::hasKey(kHintDiscountKey)) Prefs::deleteKey(kHintDiscountKey);
    stopTrailParticles();
    BeforSuccess();
}

// ---- progress ----

int GameScene::speNum(const std::string& str) {
    const std::u32string letters = Unicode::toUtf32(str);
    const auto lower = std::count_if(letters.begin(), letters.end(),
                                     [](char32_t c) { return Unicode::toLower(c) == c; });
    return lower > 0 ? int(lower) : int(letters.size());
}

void GameScene::initSetvalue(int n, const std::string& str) {
    if (n < 0 || std::size_t(n) >= valuearr.size()) return;
    const std::vector<std::string> letters = Unicode::letters(str);
    const std::vector<ValueParent*>& cells = valuearr[std::size_t(n)];
    for (std::size_t j = 0; j < cells.size() && j < letters.size(); ++j) cells[j]->setValue(letters[j], kFilled);
}

// Reads the text that progressString writes. Found words are matched by spelling, partly shown
// ones by their position in vstr. It appends to vstrF, so that list must be empty beforehand, and
// empty text leaves everything as it was.
void GameScene::finishw(const std::string& str) {
    if (str.empty()) return;
    const std::size_t cut = str.find(';');
    if (cut == std::string::npos) {
        platform::Log::warning("GameScene: stored level progress without \";\"; nothing restored");
        return;
    }
    const std::string foundPart = str.substr(0, cut);
    std::vector<std::string> found;
    if (!foundPart.empty()) {
        const std::vector<std::string_view> pieces = textPieces(foundPart, ',');
        found.assign(pieces.begin(), pieces.end());
    }
    const std::vector<std::string_view> entries = textPieces(std::string_view(str).substr(cut + 1), ',');
    int restored = 0;
    for (std::size_t i = 0; i < vstr.size() && i < valuearr.size(); ++i) {
        if (contains(found, vstr[i])) {
            initSetvalue(int(i), vstr[i]);
            vstrF.push_back(vstr[i]);
            ++restored;
            continue;
        }
        if (i >= entries.size()) continue;
        const std::vector<std::string> word = Unicode::letters(vstr[i]);
        const std::vector<std::string> entry = Unicode::letters(entries[i]);
        // A stored entry belongs to this word only when it has the word's length and each of its
        // letters is the word's own or a hidden mark; anything else came from another level.
        const bool fits = entry.size() == word.size() &&
                          std::equal(entry.begin(), entry.end(), word.begin(),
                                     [](const std::string& e, const std::string& w) { return e == w || e == "0"; });
        if (!fits) {
            platform::Log::warning("GameScene: stored progress entry \"" + std::string(entries[i]) + "\" does not fit \"" + vstr[i] + "\"; skipped");
            continue;
        }
        const std::vector<ValueParent*>& cells = valuearr[i];
        for (std::size_t j = 0; j < entry.size() && j < cells.size(); ++j) {
            // A hidden mark differs from the word's letter and is skipped; a cell already set
            // through a crossing word keeps its state.
            if (entry[j] != word[j] || cells[j]->Vtype != kEmpty) continue;
            cells[j]->setValue(word[j], kRevealed);
            // A shown letter came from a hint, which paid the cell's star then.
            cells[j]->hasStar = false;
        }
    }
    // fill_ counts on from here; without it a restored level would never reach its full number.
    vfnum = restored;
}

// Writes the found words, a semicolon, then one entry per level word, each closed by a comma. With
// CAT found and only the T of TEA shown, the text is "CAT;,T00,". The empty entry for CAT keeps
// the later ones at their word's index, which finishw depends on.
std::string GameScene::progressString() const {
    std::string text;
    for (std::size_t i = 0; i < vstrF.size(); ++i) text += (i ? "," : "") + vstrF[i];
    text += ";";
    for (std::size_t i = 0; i < vstr.size(); ++i) {
        if (!contains(vstrF, vstr[i]) && i < valuearr.size()) {
            const std::vector<std::string> letters = Unicode::letters(vstr[i]);
            for (std::size_t j = 0; j < letters.size(); ++j) {
                const bool hidden = j >= valuearr[i].size() || valuearr[i][j]->Vtype == kEmpty;
                text += hidden ? "0" : letters[j];
            }
        }
        text += ",";
    }
    return text;
}

// ---- level end ----

void GameScene::burstKeys_() {
    // A board without keys still ends its level.
    if (keylist.empty()) startRoutine(successLater_());
    // Only the last key in the list leads on to success, so it is not called once per key.
    for (std::size_t i = 0; i < keylist.size(); ++i) startRoutine(keyBurst_(keylist[i], i + 1 == keylist.size()));
}

// Grows for 0.2 seconds, shrinks for 0.1, then waits 0.5 in successLater_, so success follows
// about 0.8 seconds after the first frame. The callbacks hold references, not bare pointers,
// because the key or the board may be gone when they run.
platform::Routine GameScene::keyBurst_(platform::Ref<KeyParent> key, bool last) {
    co_await platform::nextFrame();
    KeyParent* k = key.get();
    if (!k) {
        if (last) startRoutine(successLater_());
        co_return;
    }
    if (auto* themed = dynamic_cast<Kthemes*>(k)) themed->lizibof();
    platform::Ref<GameScene> self(this);
    platform::Tweens::scale(k->gameObject(), kKeyGrow, kKeyGrowSeconds)->onComplete([self, key, last] {
        KeyParent* shrinking = key.get();
        if (!shrinking || !self) return;
        platform::Tweens::scale(shrinking->gameObject(), kKeyShrink, kKeyShrinkSeconds)->onComplete([self, last] {
            if (last && self) self->startRoutine(self->successLater_());
        });
    });
}

platform::Routine GameScene::successLater_() {
    co_await platform::waitSeconds(kSuccessPause);
    success(false);
}

void GameScene::skipToNextLevel_() {
    FrogAndUFO::DontPlay();
    // Called before guan moves on, so it still concerns the level being left.
    success(true);
    ++ShareClass::guan;
    // With 100 levels, skipping number 99 makes guan 100, and the home scene is loaded in place of
    // a new level.
    if (ShareClass::guan >= ShareClass::Guannum()) {
        if (core::PreLoading* loader = core::PreLoading::instance()) loader->loadScene(kHomeScene);
        return;
    }
    sucClear();
    Prefs::setInt(ShareClass::NOWL(), ShareClass::guan);
    finishparent::levelCflag = false;
}

void GameScene::initSpecal() {
    const int guan = ShareClass::guan;
    // Only the frontier level carries a star word, and only until its coins were paid.
    if (guan <= Prefs::getInt(ShareClass::SPELEVEL()) || guan < Prefs::getInt(ShareClass::FINISHNUM()) || !ReadPuzzle::sW)
        return;
    // Compared without case, because the letter case of sW carries the star count.
    const std::string special = Unicode::toLower(*ReadPuzzle::sW);
    const auto at = std::find_if(vstr.begin(), vstr.end(), [&](const std::string& w) { return Unicode::toLower(w) == special; });
    if (at == vstr.end() || std::size_t(at - vstr.begin()) >= valuearr.size()) return;
    spWnum = int(at - vstr.begin());
    const std::vector<ValueParent*>& cells = valuearr[std::size_t(spWnum)];
    if (cells.empty()) return;
    cells.front()->gameObject().setAsLastSibling();
    for (const std::vector<ValueParent*>& word : valuearr)
        for (ValueParent* cell : word) cell->hasStar = false;
    // The stars go on the word's first cells, wherever the lowercase letters stand: "caTS" stars
    // the first two.
    const std::size_t count = std::min(std::size_t(speNum(*ReadPuzzle::sW)), cells.size());
    for (std::size_t j = 0; j < count; ++j) {
        cells[j]->setxing();
        cells[j]->hasStar = true;
    }
}

// ---- skips ----

bool GameScene::allWordsSpellable() const {
    // A level without words passes; an empty word fails.
    return std::all_of(vstr.begin(), vstr.end(), [this](const std::string& w) { return !w.empty() && testcanf(w); });
}

bool GameScene::testcanf(const std::string& str) const {
    return LevelRules::spells(Unicode::toUtf32(testkey), Unicode::toUtf32(str));
}

void GameScene::SkipLevel() {
    isSkip = true;
    if (platform::Image* shade = zhepanl.get()) shade->setColor({0, 0, 0, 0});
    // Stops a skip still under way, so two never fill words side by side.
    stopRoutine(skip_);
    skip_ = startRoutine(skipFill_());
}

platform::Routine GameScene::skipFill_() {
    const int count = NotFinish();
    for (int k = 0; k < count; ++k) {
        if (k > 0) co_await platform::waitSeconds(kSkipStep);
        testbtn();
    }
    isSkip = false;
}

// Solves the first word that still has an empty or merely revealed cell, by the steps of a right
// swipe. If the keys cannot spell that word it stops there and does not try the next one.
void GameScene::testbtn() {
    for (std::size_t i = 0; i < vstr.size() && i < valuearr.size(); ++i) {
        const bool open = std::any_of(valuearr[i].begin(), valuearr[i].end(),
                                      [](const ValueParent* cell) { return cell->Vtype != kFilled && cell->Vtype != kFilling; });
        if (!open) continue;
        if (!testcanf(vstr[i])) return;
        xsTextP* preview = xText.get();
        if (preview) preview->Texttest(vstr[i]);
        vstrF.push_back(vstr[i]);
        zhengque(int(i));
        // As after a swipe: the words the crossings completed count too.
        valueArrf();
        if (vstrF.size() == vstr.size()) solved_();
        // Cleared so that the next release does not judge this word as a swipe.
        if (preview) preview->str.reset();
        return;
    }
}

void GameScene::OnSkipLevelBtnClick() {
    seam::playsound(kClickSound);
    NewSkipLevel::isopen();
    seam::StasticsReporter_SkipLevelStateReport(1);
}

} // namespace wordwheel
