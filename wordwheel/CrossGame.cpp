/*
 * Builds and runs a crossword level: a level index becomes a grid of shared cells, a wheel of
 * letter keys, price labels and a delayed skip button. wakeinit settles the index, start enters
 * initGame, and that runs the set-up steps in a fixed order because later ones read the grid, keys
 * and flags left by earlier ones. During play valueArrf marks words completed by crossings and
 * jiluJINdu stores the progress, which initvf reads back when the same level is opened again.
 * ShareClass::guan and the Prefs keys are the state these steps share.
 */
#include "wordwheel/CrossGame.hpp"

#include "core/LanguageService.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/AD.hpp"
#include "wordwheel/Epanl.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/HintshakeP.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/finishparent.hpp"
#include "wordwheel/gameCtroP.hpp"
#include "wordwheel/themeHint.hpp"
#include "wordwheel/valueKeyarry.hpp"

#include <algorithm>
#include <cmath>

namespace wordwheel {
namespace {

using core::ShareClass;
using platform::Prefs;

const std::string kHomeScene = "Start2";
constexpr int kClickSound = 0;
constexpr float kCellGrowSeconds = 0.2f;
constexpr float kSkipButtonSeconds = 0.3f;
const platform::Color kOverlayTint{1, 1, 1, 0.35f};
const platform::Color kLockTint{1, 1, 1, 1};

// A key that was never stored does not count as zero, so the letter counts are switched off only
// by an explicit 0.
bool storedZero(const std::string& key) { return Prefs::hasKey(key) && Prefs::getInt(key) == 0; }

bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The empty test matters because all_of is true for an empty list: a word without cells would
// otherwise count as found.
bool allShown(const std::vector<ValueParent*>& cells) {
    return !cells.empty() && std::all_of(cells.begin(), cells.end(), [](const ValueParent* c) { return c->Vtype != GameScene::kEmpty; });
}

// The distinct positions of a sorted list, a position within half a cell of the last one kept
// counting as the same: cells of one column laid out from different words differ in rounding.
std::vector<float> distinct(const std::vector<ValueParent*>& cells, float ValueParent::*axis, float tolerance) {
    // The cells must already be sorted along this axis, in either direction, since a position is
    // compared only with the last one kept. With a tolerance of 40, positions 0, 0.01 and 80 give
    // 0 and 80.
    std::vector<float> values;
    for (const ValueParent* cell : cells)
        if (values.empty() || std::abs(values.back() - cell->*axis) >= tolerance) values.push_back(cell->*axis);
    return values;
}

// Returns values.size() when nothing matches. sortVakueKeys uses the result as an index unchecked;
// that holds because distinct kept a value within the same tolerance for every cell it was given.
std::size_t indexOf(const std::vector<float>& values, float value, float tolerance) {
    const auto at = std::find_if(values.begin(), values.end(), [&](float v) { return std::abs(v - value) < tolerance; });
    return std::size_t(at - values.begin());
}

void setSprite(platform::GameObject* object, const platform::SpriteRef& sprite, platform::Color color) {
    platform::Image* look = object ? object->getComponent<platform::Image>() : nullptr;
    if (!look) return;
    look->setSprite(sprite);
    look->setColor(color);
}

} // namespace

// The strings are what lookups by name use, so renaming a C++ member must leave its string as it
// is.
void CrossGame::bind(platform::TypeBuilder<CrossGame>& t) {
    t.field("zheimobj", &CrossGame::zheimobj)
        .field("corssTitleObj", &CrossGame::corssTitleObj)
        .field("buykeySpr", &CrossGame::buykeySpr)
        .field("buyKeylockSpr", &CrossGame::buyKeylockSpr)
        .field("LFdeng", &CrossGame::LFdeng)
        .field("LetterFrequencyCoinText", &CrossGame::LetterFrequencyCoinText)
        .field("HintPriceText", &CrossGame::HintPriceText)
        .field("SkipLevelBtn", &CrossGame::SkipLevelBtn)
        .method("initguanword", &CrossGame::initguanword)
        .method("initHintPrice", &CrossGame::initHintPrice)
        .method("InitSkipLevel", &CrossGame::InitSkipLevel)
        .method("keyReady", &CrossGame::keyReady)
        .method("GameReay", &CrossGame::GameReay)
        .method("sortVakueKeys", &CrossGame::sortVakueKeys)
        .method("initvf", &CrossGame::initvf)
        .method("buykeySet", &CrossGame::buykeySet)
        .method("success", &CrossGame::success)
        .method("skiplevel", &CrossGame::skiplevel);
}

// A grid of side n has 2n-1 diagonals, so up to n = 5 the step shrinks to keep the whole wave near
// half a second: n = 3 gives 0.8 / 5 * 0.5 + 0.01 = 0.09 s, and five steps take 0.45 s. Larger
// grids use a flat 0.025 s.
float CrossGame::waveStep(int n) {
    if (n <= 0) return 0;
    return n > 5 ? 0.025f : 0.8f / float(2 * n - 1) * 0.5f + 0.01f;
}

// ---- life ----

void CrossGame::wakeinit() {
    if (!ShareClass::isCrossGame) {
        setEnabled(false);
        return;
    }
    single = this;
    if (platform::GameObject* heading = corssTitleObj.get()) heading->setActive(true);
    // An index other than -1 was chosen before this board woke and is kept; only -1 falls back to
    // the stored level.
    if (ShareClass::guan != -1) return;
    // A stored level outside the mode's levels (a damaged or foreign save) plays its nearest level.
    const int stored = Prefs::getInt(ShareClass::NOWL());
    // The inner max keeps the upper bound at 0 or more when the mode has no levels, since clamp
    // needs its low bound not to exceed the high one. With 50 levels a stored 73 becomes 49.
    ShareClass::guan = std::clamp(stored, 0, std::max(ShareClass::Guannum() - 1, 0));
    if (ShareClass::guan != stored)
        platform::Log::warning("crossword board: stored level " + std::to_string(stored) + " is outside the " +
                               std::to_string(ShareClass::Guannum()) + " crossword levels; level " +
                               std::to_string(ShareClass::guan) + " is played");
    ReadChapter::packNow(ShareClass::guan);
}

void CrossGame::start() {
    initGame();
    letterCountLook_();
}

void CrossGame::onDestroy() {
    // InitSkipLevel subtracts this stored time from the skip time, so the wait carries over to the
    // next board instead of starting afresh.
    Prefs::setInt(kSkipTimeKey, LevelTime);
    if (auto& testLog = ShareClass::hooks.testLog) testLog("this level continued:" + std::to_string(LevelTime));
    GameScene::onDestroy();
}

// ---- level set-up ----

void CrossGame::initGame() {
    GameScene::initGame();
    // A wave still running belongs to the grid about to be replaced, so it is stopped before
    // initguanword builds and animates the new one.
    stopRoutine(wave_);
    // Must come before the other steps: initguanword hands the level on without checking that it
    // exists.
    if (!playableLevel_()) return;
    initguanword();
    initHintPrice();
    InitSkipLevel();
    // The keys have to exist before GameReay restores progress and before initkeySyNum, whose
    // keybuySet walks keylist to hide the counts.
    keyReady(kWheelRadius);
    // Vsize is the cell size that CrossValue returned in initguanword, so this cannot move ahead
    // of that call.
    themeHint::size = Vsize;
    GameReay();
    initkeySyNum();
}

bool CrossGame::playableLevel_() {
    if (ReadPuzzle::GetGermanCrossLevel(ShareClass::guan)) return true;
    platform::Log::warning("crossword board: no playable crossword level " + std::to_string(ShareClass::guan) + " in " +
                           ShareClass::Getlanguage() + "; back to the letter-wheel home");
    blockBoard();
    core::TransitionCtrl::changeScene(kHomeScene);
    return false;
}

void CrossGame::initguanword() {
    const int guan = ShareClass::guan;
    // Level indexes start at 0 while the heading counts from 1, so index 0 reads as level 1.
    if (platform::Text* heading = title.get())
        heading->setText(core::LanguageService::Instance().GetStringByKey("Level", "") + std::to_string(guan + 1));
    // Fills valuearr with the cells of each word and vstr with the words. The two run in parallel:
    // valueArrf uses the same index for both.
    Vsize = Generalfunction::instance().CrossValue(valuearr, vstr, ReadPuzzle::GetGermanCrossLevel(guan));
    for (const std::vector<ValueParent*>& word : valuearr)
        for (ValueParent* cell : word) cell->hasStar = false; // a pooled cell must not pay the star of its last level
    ReadPuzzle::readCrossGuan(guan);
    // Has to precede the wave, which takes its copy of the grid from tempVp.
    sortVakueKeys();
    wave_ = startRoutine(showCrossValueKeys_());
    wordLength.clear();
    // Lengths are counted in letters, not bytes: in UTF-8 an umlaut takes two bytes but fills one
    // cell.
    for (const std::string& word : vstr) wordLength.push_back(int(platform::Unicode::length(word)));
}

// Turns the per-word cell lists into one [column][row] table. Positions closer than half a cell
// share a column or row, and a grid without a usable size falls back to a tolerance of 1.
void CrossGame::sortVakueKeys() {
    lvp.clear();
    for (const std::vector<ValueParent*>& word : valuearr) lvp.insert(lvp.end(), word.begin(), word.end());
    const float tolerance = Vsize > 0 ? Vsize * 0.5f : 1.0f;
    std::stable_sort(lvp.begin(), lvp.end(), [](const ValueParent* a, const ValueParent* b) { return a->PosX < b->PosX; });
    PositionXList = distinct(lvp, &ValueParent::PosX, tolerance);
    // The sort by y comes second and is stable, so cells of equal y keep their left-to-right
    // order. Larger y comes first, which makes row 0 the top row.
    std::stable_sort(lvp.begin(), lvp.end(), [](const ValueParent* a, const ValueParent* b) { return a->PosY > b->PosY; });
    PositionYList = distinct(lvp, &ValueParent::PosY, tolerance);
    // Slots start as null because a crossword leaves gaps. A crossing cell occurs twice in lvp and
    // is simply written twice to the same slot.
    tempVp.assign(PositionXList.size(), std::vector<ValueParent*>(PositionYList.size(), nullptr));
    for (ValueParent* cell : lvp)
        tempVp[indexOf(PositionXList, cell->PosX, tolerance)][indexOf(PositionYList, cell->PosY, tolerance)] = cell;
}

// Grows the cells diagonal by diagonal from the top left; diagonal k holds the cells whose column
// and row add up to k.
platform::Routine CrossGame::showCrossValueKeys_() {
    // The cells are held by reference: a board torn down mid-wave leaves nothing dangling.
    std::vector<std::vector<platform::Ref<ValueParent>>> grid;
    for (const std::vector<ValueParent*>& column : tempVp) grid.emplace_back(column.begin(), column.end());
    const int columns = int(grid.size());
    const int rows = columns ? int(grid.front().size()) : 0;
    const int n = std::max(columns, rows);
    const float step = waveStep(n);
    // The bounds are those of a square of side n, so a narrower grid skips positions outside it.
    // With 3 columns and 2 rows, n is 3 and k runs from 0 to 4: k = 3 reaches only (2,1), and k =
    // 4 reaches nothing but still waits. An empty grid gives n = 0 and no pass.
    for (int k = 0; k <= 2 * n - 2; ++k) {
        for (int y = 0; y < n; ++y) {
            const int x = k - y;
            if (x < 0 || x >= columns || y >= rows) continue;
            if (ValueParent* cell = grid[std::size_t(x)][std::size_t(y)].get())
                platform::Tweens::scale(cell->gameObject(), 1.0f, kCellGrowSeconds);
        }
        co_await platform::waitSeconds(step);
    }
}

void CrossGame::initHintPrice() {
    if (platform::Text* label = HintPriceText.get()) label->setText(std::to_string(hintPrice()));
}

void CrossGame::InitSkipLevel() {
    if (platform::GameObject* button = SkipLevelBtn.get()) {
        // Scale 0 is the starting point for the pop-in of showSkipLevelBtn_, and the button is
        // hidden before any of the early returns below.
        button->transform().setLocalScale({0, 0, 0});
        button->setActive(false);
    }
    // FINISHNUM holds the index of the first level not yet finished, so a replayed level never
    // offers the skip.
    if (ShareClass::guan != Prefs::getInt(ShareClass::FINISHNUM())) return;
    core::NewCelue* strategy = core::NewCelue::single;
    if (!strategy || !strategy->SetSkipPriceAndTime()) return;
    stopRoutine(routine);
    // Only the time still missing is waited: with a skip time of 60 and 45 already stored, the
    // button comes after 15 seconds.
    routine = startRoutine(showSkipLevelBtn_(float(strategy->GetSkipTime() - Prefs::getInt(kSkipTimeKey))));
}

platform::Routine CrossGame::showSkipLevelBtn_(float wait) {
    // A time already spent past the skip time shows the button on the next frame.
    if (wait > 0) co_await platform::waitSeconds(wait);
    else co_await platform::nextFrame();
    // The button is looked up after the wait, since it may have gone in the meantime.
    platform::GameObject* button = SkipLevelBtn.get();
    if (!button) co_return;
    button->setActive(true);
    platform::Tweens::scale(*button, 1.0f, kSkipButtonSeconds)->setEase(platform::Ease::OutBack);
    seam::StasticsReporter_SkipLevelStateReport(0);
}

void CrossGame::keyReady(int R) {
    const LevelBean* level = ReadPuzzle::GetGermanCrossLevel(ShareClass::guan);
    testkey = level ? level->words : std::string();
    // A level without bonus words must not keep the previous level's.
    ReadPuzzle::moreW.reset();
    ReadPuzzle::readCrossbonus(ShareClass::guan);
    if (Epanl* panel = ep.get()) panel->init();
    const std::vector<std::string> letters = platform::Unicode::letters(testkey);
    Generalfunction& geometry = Generalfunction::instance();
    // Computes the circle positions that the loop below reads by letter index, so it must run
    // first and with the same letter count.
    geometry.InitPosition(int(letters.size()), R);
    KeyParent::keynum = int(letters.size());
    valueKeyarry* pool = vkarry.get();
    if (!pool) {
        platform::Log::warning("crossword board on " + gameObject().name() + ": no piece pool; no wheel keys");
        return;
    }
    for (std::size_t index = 0; index < letters.size(); ++index) {
        KeyParent* key = pool->Getkbtn();
        // A pool that yields no key ends the loop, leaving a wheel with fewer keys than letters.
        if (!key) break;
        // Each key starts at the centre with scale 0 and is handed its place on the circle as the
        // target.
        key->rectposition({0, 0});
        key->transform().setLocalScale({0, 0, 0});
        key->DoinitActor(geometry.position[index]);
        key->tvalue(letters[index]);
        key->keyNumSet(false, false);
        keylist.emplace_back(key);
    }
}

void CrossGame::GameReay() {
    HintshakeP::clear();
    // jiluJINdu deletes the stored progress while this flag is set, so it must be cleared before
    // progress is restored or saved for the new level.
    sucflag = false;
    spWnum = -1;
    initSpecal();
    initvf();
    hintPosition = {0, 0};
    if (GUIBezierPath* trail = GUIBezierPath::single.get()) trail->SetLineMat();
}

void CrossGame::initvf() {
    // Found words are cleared before finishw restores them; valueArrf skips every word already
    // listed here, so leftovers would block words of the new level.
    vfnum = 0;
    vstrF.clear();
    const int guan = ShareClass::guan;
    const std::string& key = ShareClass::CROSSFINISHW();
    // A half-played level's progress belongs to that level alone; restoring keeps only what fits its words.
    if (Prefs::getInt(ShareClass::NOWL()) != guan) Prefs::deleteKey(key);
    else if (Prefs::hasKey(key)) finishw(Prefs::getString(key));
    // Written last because the test above needs the old value: opening level 7 after a half-played
    // level 4 drops the progress of level 4, then makes 7 the current one.
    Prefs::setInt(ShareClass::NOWL(), guan);
}

// ---- play ----

void CrossGame::valueArrf() {
    bool completed = false;
    for (std::size_t i = 0; i < vstr.size() && i < valuearr.size(); ++i) {
        // Words already listed are passed over, so calling this repeatedly marks a word only once.
        if (contains(vstrF, vstr[i]) || !allShown(valuearr[i])) continue;
        vstrF.push_back(vstr[i]);
        setValue(int(i), false);
        completed = true;
    }
    // The stored progress counts the words the crossings completed as found.
    if (completed) jiluJINdu();
}

void CrossGame::jiluJINdu() {
    if (sucflag) {
        Prefs::deleteKey(ShareClass::CROSSFINISHW());
        return;
    }
    // Without a grid nothing is written, so progress already stored is not overwritten.
    if (!valuearr.empty()) Prefs::setString(ShareClass::CROSSFINISHW(), progressString());
}

// ---- level end ----

void CrossGame::BeforSuccess() {
    KthemesArray.clear();
    // The cast yields null both for keys of another type and for keys that are gone, so
    // KthemesArray holds neither.
    for (const platform::Ref<KeyParent>& key : keylist)
        if (auto* themed = dynamic_cast<Kthemes*>(key.get())) KthemesArray.emplace_back(themed);
    burstKeys_();
}

void CrossGame::success(bool skip) {
    Prefs::deleteKey(ShareClass::FINISHWORD());
    Prefs::deleteKey(gameCtroP::kSkipCountKey);
    finishparent::pageFflag = false;
    const int guan = ShareClass::guan;
    // The comparison must come before the increment. With 12 stored, finishing level 12 stores 13,
    // while replaying level 5 leaves 12 untouched.
    finishparent::levelCflag = guan == Prefs::getInt(ShareClass::FINISHNUM());
    if (finishparent::levelCflag) Prefs::setInt(ShareClass::FINISHNUM(), guan + 1);
    if (ReadChapter::packFinish(guan)) {
        finishparent::pageFflag = true;
        ++ShareClass::Pack;
    }
    // A skipped level is counted like a solved one above, but gets neither the interstitial nor
    // the popup.
    if (skip) return;
    // The level-end interstitial comes first; it goes on to the level-complete popup when done.
    if (services::AD* ad = services::AD::ad()) ad->startRoutine(ad->guangao());
    else startSuccesstor();
}

void CrossGame::skiplevel() { skipToNextLevel_(); }

void CrossGame::ADfinish() { seam::finishparent_Open(); }

void CrossGame::nextbtn() {
    if (allWordsSpellable()) skiplevel();
}

// ---- letter counts ----

void CrossGame::letterCountLook_() {
    platform::GameObject* cover = zheimobj.get();
    if (!storedZero(kLetterCountPriceKey)) {
        setSprite(cover, buykeySpr, kOverlayTint);
        return;
    }
    setSprite(cover, buyKeylockSpr, kLockTint);
    // Hides the label's parent rather than the label, so whatever surrounds the price goes with
    // it.
    if (platform::Text* price = LetterFrequencyCoinText.get())
        if (platform::GameObject* holder = price->gameObject().parent()) holder->setActive(false);
    if (platform::Button* button = buykeyobj.get()) setSprite(&button->gameObject(), LFdeng, kLockTint);
}

void CrossGame::initkeySyNum() {
    // Bought counts are not remembered from level to level: every level starts with them hidden.
    GameScene::initkeySyNum();
    keybuySet(false, false);
}

void CrossGame::buykeybtn() {
    seam::playsound(kClickSound);
    // Locked before the purchase starts, so a second tap cannot begin another one.
    if (platform::Button* button = buykeyobj.get()) button->setInteractable(false);
    GameScene::buykeybtn();
}

void CrossGame::afterbuyKey() { keybuySet(true, true); }

// Shared by level start, which hides the counts, and by afterbuyKey, which shows them.
// KeyParent::buykey records the state for the keys as a class.
void CrossGame::keybuySet(bool flag, bool btnflag) {
    KeyParent::buykey = flag;
    for (const platform::Ref<KeyParent>& key : keylist)
        if (KeyParent* k = key.get()) k->keyNumSet(flag, btnflag);
    // Locked while the counts show, until the guide state is -1, when the stored price is 0, or
    // when the feature flag is off. The button is open only if none of these holds.
    const bool locked = flag || Prefs::getInt(kCountsGuideKey) != -1 || storedZero(kLetterCountPriceKey) ||
                        !ShareClass::isUseLfAndLH52Vs43;
    buykeySet(locked);
    if (platform::Button* button = buykeyobj.get()) button->setInteractable(!locked);
}

void CrossGame::buykeySet(bool flag) {
    if (platform::GameObject* cover = zheimobj.get()) cover->setActive(flag);
    // The label shows what a tap charges: the purchase always takes the letter-count price.
    if (platform::Text* price = LetterFrequencyCoinText.get()) price->setText(std::to_string(keyNumPrice()));
}

} // namespace wordwheel
