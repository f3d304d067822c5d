/*
 * Runs the picture-word level screen, from loading a level and building its board to judging the
 * answer and moving on. The first level is set up by the setUp() routine and later ones by
 * resetRoutine(), which clears the old board first; both go through InitData() and readLevel()
 * before building anything. Clicks then move letters between keys and slots, keeping count,
 * valuebook, flag and nowbtn in step, and a full correct board leads through Success() and
 * winSequence() to the level-complete panel. While ready_ is false the board takes no clicks, and
 * leaving_ marks that another scene is being loaded.
 */
#include "picturegame/GameControl.hpp"

#include "core/AudioManager.hpp"
#include "core/CutAnim.hpp"
#include "core/GameCommon.hpp"
#include "core/MissingService.hpp"
#include "core/PanelMask.hpp"
#include "core/PictureSeams.hpp"
#include "core/PlayerKeyManager.hpp"
#include "core/Rate.hpp"
#include "core/ShareClass.hpp"
#include "core/UIAnim.hpp"
#include "core/Wallet.hpp"
#include "picturegame/AnimController.hpp"
#include "picturegame/AttributionMilestones.hpp"
#include "picturegame/BoardLayout.hpp"
#include "picturegame/EmojiBoardSave.hpp"
#include "picturegame/KeyBack.hpp"
#include "picturegame/Letter.hpp"
#include "picturegame/Panel.hpp"
#include "picturegame/PictureHints.hpp"
#include "picturegame/PictureLevelRules.hpp"
#include "picturegame/PictureProgress.hpp"
#include "picturegame/Seams.hpp"
#include "picturegame/ShoppingPanel.hpp"
#include "picturegame/SuccessPanel.hpp"
#include "picturegame/ValueBack.hpp"
#include "picturegame/WebPResources.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Screen.hpp"

#include <algorithm>
#include <cstdlib>

namespace picturegame {
namespace {

using core::GameCommon;
using core::GameData;
using Keys = core::PlayerKeyManager;
using platform::GameObject;
using platform::Log;
using platform::Prefs;
using platform::Ref;

// Height-to-width ratio of 16:9, the tallest screen that needs no shift. Each further kRatioStep,
// which takes 16:9 to 19:9, adds kTallShift units to the shift.
constexpr float kScreenRatio = 1.7777778f;
constexpr float kRatioStep = 0.33333337f;
constexpr float kTallShift = 130;

GameCommon* common() { return GameCommon::single().get(); }

// A missing entry counts as step 1, so a fresh install starts inside the tutorial; a negative step
// means it is over.
int tutorialStep() { return Prefs::getInt(Keys::tutorialstep, 1); }

bool tutorialRunning() { return tutorialStep() >= 0; }

// Takes a pointer to member rather than a clip, so the clip is read from the player after the
// player is known to exist.
void playClip(platform::AudioClipRef core::AudioManager::*clip) {
    if (core::AudioManager* player = core::AudioManager::instance()) player->PlaySound(player->*clip);
}

void scaleOf(GameObject* object, float scale) {
    if (object) object->transform().setLocalScale({scale, scale, scale});
}

// A null reference counts as not shown.
bool shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

/// Why the keys cannot spell the answer, or empty when the first 18 keys hold every letter it needs.
std::string keysProblem(const std::u32string& answer, const std::u32string& keys) {
    // An empty answer has to be refused here: the loop below would find nothing missing and accept
    // it.
    if (answer.empty()) return "its Word is empty";
    if (keys.size() < PictureLevelRules::kKeys)
        return "its Key has " + std::to_string(keys.size()) + " letters, fewer than " + std::to_string(PictureLevelRules::kKeys);
    // Works on a copy from which each matched letter is struck out, so a repeated letter needs as
    // many keys. For the answer "PEP" and keys with a single P, the first P is erased and the
    // second is reported as lacking.
    std::u32string left = keys.substr(0, PictureLevelRules::kKeys);
    for (char32_t letter : answer) {
        const auto at = left.find(letter);
        if (at == std::u32string::npos)
            return "its keys lack the letter \"" + platform::Unicode::toUtf8(std::u32string(1, letter)) + "\" of its Word";
        left.erase(at, 1);
    }
    return {};
}

/// Shrinks a piece of the old board away and destroys it a little later.
void shrinkAndDestroy(GameObject* piece, float seconds, float destroyAfter) {
    // Callers pass a destroy delay no shorter than the shrink, so the piece has finished shrinking
    // when it goes. A null piece is skipped, which lets callers pass slots whose tile was not
    // made.
    if (!piece) return;
    platform::Tweens::scale(*piece, 0.0f, seconds);
    platform::destroy(piece, destroyAfter);
}

/// Moves an object's local position up.
void raise(GameObject* object, float by) {
    // Adds to the current position, so a repeated call shifts the object again.
    if (!object) return;
    platform::Vec3 at = object->transform().localPosition();
    at.y += by;
    object->transform().setLocalPosition(at);
}

} // namespace

void GameControl::bind(platform::TypeBuilder<GameControl>& t) {
    t.field("keybtnPref", &GameControl::keybtnPref)
        .field("panelPref", &GameControl::panelPref)
        .field("vpanelPref", &GameControl::vpanelPref)
        .field("ratepanel", &GameControl::ratepanel)
        .field("hintBtn", &GameControl::hintBtn)
        .field("clearbtn", &GameControl::clearbtn)
        .field("leftbtn", &GameControl::leftbtn)
        .field("rightbtn", &GameControl::rightbtn)
        .field("emoji", &GameControl::emoji)
        .field("pic", &GameControl::pic)
        .field("cointxt", &GameControl::cointxt)
        .field("titletxt", &GameControl::titletxt)
        .field("pausepanel", &GameControl::pausepanel)
        .field("coinpanel", &GameControl::coinpanel)
        .field("successpanel", &GameControl::successpanel)
        .field("mask", &GameControl::mask)
        .field("shoppingPanel", &GameControl::shoppingPanel)
        .field("KeysTrans", &GameControl::KeysTrans)
        .field("BtnsTrans", &GameControl::BtnsTrans)
        .field("PanelTrans", &GameControl::PanelTrans)
        .field("valueTrans", &GameControl::valueTrans)
        .field("vPanleTrans", &GameControl::vPanleTrans)
        .field("adbtn", &GameControl::adbtn)
        .field("fuzhu", &GameControl::fuzhu)
        .field("bravo", &GameControl::bravo)
        .field("bravoImages", &GameControl::bravoImages)
        .field("salute", &GameControl::salute)
        .field("input", &GameControl::input);
    // HideCoinPanel is also called by this name from the delayed invoke in ClosePausePanel(), so
    // the two strings must agree.
    t.method("NextLevel", &GameControl::NextLevel)
        .method("ResumeLevel", &GameControl::ResumeLevel)
        .method("Pause", &GameControl::Pause)
        .method("ClosePausePanel", &GameControl::ClosePausePanel)
        .method("BackToHome", &GameControl::BackToHome)
        .method("LoadPackage", &GameControl::LoadPackage)
        .method("CloseSuccess", &GameControl::CloseSuccess)
        .method("Shopping", &GameControl::Shopping)
        .method("ShowCoinPanel", &GameControl::ShowCoinPanel)
        .method("HideCoinPanel", &GameControl::HideCoinPanel)
        .method("ButtonAct", &GameControl::ButtonAct)
        .method("ButtonUnact", &GameControl::ButtonUnact)
        .method("OnMagnifyingGlassClick", &GameControl::OnMagnifyingGlassClick)
        .method("onTrashBinClick", &GameControl::onTrashBinClick)
        .method("ShowLeft", &GameControl::ShowLeft)
        .method("ShowRight", &GameControl::ShowRight)
        .method("AddCoin100", &GameControl::AddCoin100)
        .method("SkipToLast", &GameControl::SkipToLast)
        .method("SkipToLevel", &GameControl::SkipToLevel)
        .method("Cheat", &GameControl::Cheat)
        .method("Test", &GameControl::Test);
}

// ---- life ---------------------------------------------------------------------------------

void GameControl::awake() {
    statics()._instance = this;
    // These start at scale zero and are grown when shown; missing ones are skipped.
    for (GameObject* panel : {pausepanel.get(), successpanel.get(), shoppingPanel.get(), pic.get()}) scaleOf(panel, 0);
    // The shop is active from here until start() switches it off, unseen because its scale is
    // zero.
    if (shoppingPanel) shoppingPanel->setActive(true);
    // The language prefixes the progress keys and the save file names, so it must be set before
    // updatePaths() and InitData() run.
    lang = GameData::pictureLanguage();
}

void GameControl::onDestroy() {
    // Cleared only while it still points here, so a screen that has already taken over as the
    // instance is not unregistered by the old one.
    if (statics()._instance.get() == this) statics()._instance.reset();
}

void GameControl::start() {
    if (fuzhu) fuzhu->setActive(core::ShareClass::TestMode);
    if (GameCommon* shared = common()) shared->GameMode = kMode;
    HideCoinPanel();
    if (shoppingPanel) shoppingPanel->setActive(false);
    tallLayout();
    // Must come before CheckRate(), which uses ratepath as its key.
    updatePaths();
    startRoutine(setUp());
    CheckRate();
    if (GameCommon* shared = common()) shared->Timer();
}

void GameControl::tallLayout() {
    const float ratio = BoardLayout::screenRatio();
    if (ratio <= kScreenRatio) return;
    // On a 19:9 screen the ratio is 2.111, so a = 0.3333 / 0.3333 * 130 = 130: the keys rise by
    // about 43, the answer slots by 104 and the parent of adbtn by 52. The shift is relative, so
    // this must run once per screen.
    const float a = (ratio - kScreenRatio) / kRatioStep * kTallShift;
    for (GameObject* keys : {KeysTrans.get(), BtnsTrans.get(), PanelTrans.get()}) raise(keys, a / 3);
    for (GameObject* slots : {valueTrans.get(), vPanleTrans.get()}) raise(slots, 0.8f * a);
    if (adbtn) raise(adbtn->parent(), 0.4f * a);
}

void GameControl::updatePaths() {
    // Both numbers come from the stored progress, not from the level and package members, so the
    // paths must be rebuilt whenever progress moves; ResetLevel() does that.
    const std::string storedLevel = std::to_string(Prefs::getInt(lang + Keys::nowLevel));
    const std::string storedPackage = std::to_string(Prefs::getInt(lang + Keys::nowPackage));
    // Multi-emoji mode has a save file for each level, the ordinary mode one for each package.
    // With lang "xx", level 12 gives save_mm-xx12.save and package 3 gives save-xx3.save.
    const std::string file = GameData::isModeMultiEmoji ? "save_mm-" + lang + std::to_string(GameData::MM_Level()) + ".save"
                                                         : "save-" + lang + storedPackage + ".save";
    savepath = (Prefs::folder() / file).string();
    // Looks like a file path but serves as a Prefs key in CheckRate().
    ratepath = Prefs::folder().string() + "/" + lang + storedLevel + "-" + storedPackage + ".r";
}

// Level and package both count from 1, so level 3 of package 2 is kLevels + 3. InitData() does the
// reverse for multi-emoji mode.
int GameControl::globalLevel() const { return level + PictureProgress::kLevels * (package - 1); }

// ---- set-up -------------------------------------------------------------------------------

platform::Routine GameControl::setUp() {
    // Sets package and level, which the title and readLevel() below depend on.
    InitData();
    // The plain number is a fallback for when the title seam reports that it did not set the
    // title.
    if (!seam::Title_UpdateTitle(globalLevel()) && titletxt) titletxt->setText(std::to_string(globalLevel()));
    co_await platform::endOfFrame();
    // On a bad level the scene change is already under way and ready_ is still false, so no board
    // is built.
    if (!readLevel()) co_return;
    InitLevel();
    playStartAnim();
    seam::Tutorial_Check();
}

void GameControl::InitData() {
    // The starting coins are given just when the wallet is first created, so later visits do not
    // add them again.
    if (!core::Wallet::exists()) {
        core::Wallet::open();
        core::Wallet::gain(kFirstCoins);
    }
    totalcoin = core::Wallet::balance();
    if (GameData::isModeMultiEmoji) {
        // Splits the running number so that the last level of a package stays in it: m = kLevels
        // gives package 1, level kLevels, and m = kLevels + 1 gives package 2, level 1. Without
        // the m - 1, the former would land in package 2 as level 0.
        const int m = GameData::MM_Level();
        package = (m - 1) / PictureProgress::kLevels + 1;
        level = m - PictureProgress::kLevels * package + PictureProgress::kLevels;
    } else {
        package = PictureProgress::nowPackage(lang);
        level = PictureProgress::packageLevel(lang, package);
    }
    if (adbtn) {
        // The ad button needs a loaded rewarded ad, and it stays away from the first two levels
        // while the tutorial runs.
        const bool hidden = !seam::AdManager_rewardedAdIsLoaded() || (globalLevel() <= 2 && tutorialRunning());
        adbtn->setActive(!hidden);
    }
}

bool GameControl::readLevel() {
    // Blocks clicks and makes isWin() false until the new board is complete; the failing returns
    // below leave it that way.
    ready_ = false;
    const std::optional<core::EmojiLevel> read = GameData::GetValue(package, level);
    if (!read) {
        leaveForBrokenLevel("it cannot be read");
        return false;
    }
    sValue = platform::Unicode::toUtf32(read->sValue);
    key = platform::Unicode::toUtf32(read->keys);
    textureID = read->textureID;
    phase = read->phase;
    left = read->left;
    right = read->right;
    // Passing this check guarantees a non-empty answer and at least kKeys letters in key, which
    // buildKeys() indexes without a check of its own.
    if (const std::string problem = keysProblem(sValue, key); !problem.empty()) {
        leaveForBrokenLevel(problem);
        return false;
    }
    return true;
}

void GameControl::leaveForBrokenLevel(const std::string& why) {
    Log::error("GameControl: level " + std::to_string(globalLevel()) + " of " + lang + " makes no board: " + why +
               "; back to " + kHomeScene + ", progress kept");
    // The problem is logged on each call, but the pause and the scene load happen once.
    if (leaving_) return;
    leaving_ = true;
    SetPause(true);
    core::CutAnim::Load(kHomeScene);
}

void GameControl::InitLevel() {
    showPicture();
    // Resets count, flag and valuebook, so it must run before LoadData(); afterwards it would wipe
    // what a save had put there.
    buildSlots();
    bool restored = false;
    // An exception from a bad save costs the player the saved letters but not the level: it is
    // logged and treated like having no save.
    try {
        restored = EmojiBoardSave::LoadData(*this);
    } catch (const std::exception& error) {
        Log::error(std::string("GameControl: the board save could not be restored: ") + error.what());
        Log::error("GameControl: a fresh board is laid out");
        restored = false;
    }
    // Reached with no usable save, including the case of an exception above.
    if (!restored) buildKeys();
    totalcoin = core::Wallet::balance();
    if (cointxt) cointxt->setText(std::to_string(totalcoin));
    if (pausepanel) pausepanel->setActive(false);
    // Chooses the first empty slot, which depends on the valuebook that a restore may have filled.
    ResetNowbtn();
    ready_ = true;
}

void GameControl::showPicture() {
    if (!emoji || !pic) return;
    platform::SpriteRef sprite = WebPResources::GetSprite(textureID);
    // A missing picture is not fatal: the empty sprite is still assigned, so the previous level's
    // picture does not remain.
    if (!sprite) Log::error("获取图片失败:" + textureID + " has no picture; the level is played without one");
    emoji->setSprite(sprite);
    if (sprite) emoji->setNativeSize();
    pic->transform().setLocalScale({0, 0, 0});
    // The callback runs 0.3 s later and tests this reference first, since the picture may have
    // been destroyed by then.
    Ref<GameObject> shownPic(pic.get());
    platform::Tweens::scale(*pic, 1.0f, 0.3f)->setEase(platform::Ease::InCubic).onComplete([shownPic] {
        if (shownPic) platform::Tweens::punchScale(*shownPic, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1);
    });
}

void GameControl::buildSlots() {
    leng = int(sValue.size());
    // From here on count equals the number of ones in valuebook. A 1 there means the slot is
    // filled, while flag says whether the letter in it is the right one.
    count = 0;
    flag.assign(std::size_t(leng), false);
    valuebook.assign(std::size_t(leng), 0);
    vpanels.clear();
    valuebtn.clear();
    // Without the prefabs no objects are made, yet leng and the arrays above already have their
    // sizes.
    for (int i = 0; i < leng && vpanelPref && keybtnPref; ++i) {
        GameObject* back = platform::instantiate(*vpanelPref, vPanleTrans.get());
        if (ValueBack* plate = back ? back->getComponent<ValueBack>() : nullptr) plate->Initial(i, phase);
        if (Panel* light = back ? back->getComponent<Panel>() : nullptr) light->index = i;
        // Starts at nothing so that the start animation can pop it in.
        scaleOf(back, 0);
        vpanels.emplace_back(back);
        GameObject* tile = platform::instantiate(*keybtnPref, valueTrans.get());
        Letter* slot = tile ? tile->getComponent<Letter>() : nullptr;
        if (!slot) continue;
        // A slot's tile stays hidden until OnKeyBtnClick() puts a letter in it.
        tile->setActive(false);
        slot->type = Letter::kValue;
        slot->valuenum = i;
        // A placeholder, replaced by the chosen letter before the click handler shows the tile.
        slot->InitLetter(U'A');
        slot->SetTransform(BoardLayout::kSlotPitchX, BoardLayout::kSlotPitchY, leng, phase, BoardLayout::kMaxRow);
        valuebtn.emplace_back(slot);
    }
}

void GameControl::buildKeys() {
    // Drops the references without destroying the objects; resetRoutine() shrinks and destroys the
    // old ones before it calls this.
    panels.clear();
    keybtn.clear();
    if (!panelPref || !keybtnPref) return;
    for (int i = 0; i < int(PictureLevelRules::kKeys); ++i) {
        GameObject* back = platform::instantiate(*panelPref, PanelTrans.get());
        if (KeyBack* plate = back ? back->getComponent<KeyBack>() : nullptr) plate->Initial(i);
        panels.emplace_back(back);
    }
    std::vector<Letter*> tiles;
    for (int i = 0; i < int(PictureLevelRules::kKeys); ++i) {
        GameObject* tile = platform::instantiate(*keybtnPref, KeysTrans.get());
        Letter* found = tile ? tile->getComponent<Letter>() : nullptr;
        if (tile) tile->setActive(false);
        tiles.push_back(found);
        // A tile that could not be made still takes its place as null, so that an index in keybtn
        // equals the keynum of the tile there. OnValueBtnClick() relies on this to find the key to
        // give back.
        keybtn.emplace_back(found);
    }
    const int step = tutorialStep();
    // Steps 0 to 2 of the tutorial lay the keys out in the order of the level data, so their
    // places are predictable. Other steps, and a finished tutorial, shuffle them.
    const bool inOrder = step >= 0 && step <= 2;
    std::vector<bool> used(PictureLevelRules::kKeys, false);
    for (int index = 0; index < int(PictureLevelRules::kKeys); ++index) {
        int r = index;
        if (!inOrder) {
            // Draws again until it hits a letter not yet dealt, so each of the first kKeys letters
            // is used once. If the first draw gives 5, tile 0 shows key[5] and 5 is refused from
            // then on. It can end because fewer than kKeys letters are used whenever a draw
            // starts.
            do r = platform::Random::range(0, int(PictureLevelRules::kKeys));
            while (used[std::size_t(r)]);
        }
        // Marked before the null check below, so a missing tile uses up its letter instead of
        // passing it to the next tile.
        used[std::size_t(r)] = true;
        Letter* tile = tiles[std::size_t(index)];
        if (!tile) continue;
        tile->type = Letter::kKey;
        tile->keynum = index;
        tile->InitLetter(key[std::size_t(r)]);
        tile->SetTransform();
        // Set before the tile is activated, so it is in place when the tile wakes.
        tile->isFirstAwake = true;
        tile->gameObject().setActive(true);
    }
}

void GameControl::playStartAnim() {
    AnimController* anim = getComponent<AnimController>();
    if (!anim) {
        Log::error("GameControl: the level screen has no AnimController; one is added so that the board still pops in");
        anim = gameObject().addComponent<AnimController>();
    }
    anim->PlayStartAnim(valuebtn, vpanels, panels, keybtn, valuebook);
}

void GameControl::ResetNowbtn() {
    // With a full board there is no empty slot to choose, so nowbtn keeps its last value.
    if (count >= leng) return;
    // Picks the leftmost gap, not the one after the last letter: a valuebook of 1, 0, 1, 0 gives
    // slot 1.
    const auto empty = std::find(valuebook.begin(), valuebook.end(), 0);
    if (empty != valuebook.end()) nowbtn = int(empty - valuebook.begin());
}

// ---- play ---------------------------------------------------------------------------------

void GameControl::OnKeyBtnClick(char32_t value, int keynum) {
    const GameCommon* shared = common();
    // A click is dropped while paused, while the board is being rebuilt or when it is full. The
    // range test on nowbtn protects the indexing below.
    if ((shared && shared->pause) || !ready_ || count >= leng || nowbtn < 0 || nowbtn >= leng) return;
    const std::size_t at = std::size_t(nowbtn);
    valuebook[at] = 1;
    // Letters are compared by position, so a letter that belongs elsewhere in the answer counts as
    // wrong here.
    flag[at] = value == sValue[at];
    if (Letter* slot = at < valuebtn.size() ? valuebtn[at].get() : nullptr) {
        slot->gameObject().setActive(false);
        slot->type = Letter::kValue;
        // Remembers which key the letter came from, so that taking it out again can bring that key
        // back.
        slot->keynum = keynum;
        slot->valuenum = nowbtn;
        slot->gameObject().setName("value" + std::to_string(nowbtn));
        slot->InitLetter(value);
        slot->gameObject().setActive(true);
    }
    ++count;
    // The answer is judged only once the last slot is filled; until then a wrong letter gives no
    // sign.
    if (count < leng) {
        ResetNowbtn();
    } else if (isWin()) {
        for (const Ref<Letter>& slot : valuebtn)
            if (slot) slot->GreenBling();
        Success();
    } else {
        // A wrong full board keeps its letters, and the player has to take some out to go on.
        for (const Ref<Letter>& slot : valuebtn)
            if (slot) slot->RedBling();
        Log::info(" not right !!");
        playClip(&core::AudioManager::fail);
    }
}

void GameControl::OnValueBtnClick(int keynum, int valuenum) {
    const GameCommon* shared = common();
    if ((shared && shared->pause) || !ready_) return;
    // A full board may still show the red of a wrong answer, so the slots return to normal before
    // a letter leaves.
    if (count == leng)
        for (const Ref<Letter>& slot : valuebtn)
            if (slot) slot->Normal();
    // The valuebook test makes a second click on an emptied slot harmless; without it count would
    // drop twice for one letter.
    if (valuenum < 0 || valuenum >= leng || valuebook[std::size_t(valuenum)] != 1) return;
    valuebook[std::size_t(valuenum)] = 0;
    flag[std::size_t(valuenum)] = false;
    if (keynum >= 0 && std::size_t(keynum) < keybtn.size() && keybtn[std::size_t(keynum)])
        keybtn[std::size_t(keynum)]->gameObject().setActive(true);
    --count;
    // The gap just made becomes the target if it lies left of the others.
    ResetNowbtn();
}

bool GameControl::isWin() const {
    // The empty test matters because all_of is true for an empty range. After a win this stays
    // true until readLevel() clears ready_ or a letter is taken out.
    if (!ready_ || count < leng || flag.empty()) return false;
    return std::all_of(flag.begin(), flag.end(), [](bool isRight) { return isRight; });
}

// ---- win ----------------------------------------------------------------------------------

void GameControl::Success() {
    Log::info("Success" + std::to_string(tutorialStep()));
    // The stored time and the board save belong to a finished level now, and keeping them would
    // bring it back on the next visit.
    Prefs::deleteKey(GameCommon::spendTimeKey(kMode));
    EmojiBoardSave::ClearSave(*this);
    seam::reportLevelPass(lang, globalLevel());
    bool hasReward = false;
    if (GameData::isModeMultiEmoji) {
        // Read before SetMMLevel() below moves the level on.
        hasReward = GameData::MM_Level() >= GameData::MM_FinishNum();
        // The package and level are handed over as values, so the panel at the end still names the
        // won level whatever happens to the members meanwhile.
        startRoutine(winSequence(package, level, hasReward));
        core::raisePictureCoinBar();
        GameData::SetMMLevel(globalLevel() + 1);
        return;
    }
    recordWin(hasReward);
}

void GameControl::recordWin(bool& hasReward) {
    const WinOutcome won = PictureProgress::recordWin(lang, package, level, GameData::packagesOf(lang));
    hasReward = won.hasReward;
    startRoutine(winSequence(package, level, hasReward));
    core::raisePictureCoinBar();
    // Milestones are checked when the win reached new ground, not when an old level is replayed.
    if (won.reachedNew) AdjustEvent(won.level, won.package);
}

void GameControl::AdjustEvent(int reachedLevel, int reachedPackage) {
    AttributionMilestones::check(reachedLevel, reachedPackage);
}

platform::Routine GameControl::winSequence(int wonPackage, int wonLevel, bool hasReward) {
    // The routine takes about 1.6 s up to the level-complete panel (0.5 + 0.2 + 0.4 + 0.5), or 1.9
    // s when an open panel must shrink first. testLevels() waits 2 s for it.
    if (!isWin()) co_return;
    if (successpanel) successpanel->setActive(false);
    co_await platform::waitSeconds(0.5);
    if (bravo) {
        bravo->transform().setLocalScale({0, 0, 0});
        // The previous win faded these images to nothing, so they are made opaque again.
        for (const Ref<platform::Image>& image : bravoImages)
            if (image) image->setColor({1, 1, 1, 1});
        bravo->setActive(true);
        if (salute) salute->play();
        const float w = float(platform::Screen::width());
        // Kept at 1 or more because it is divided by below.
        const float h = std::max(1.0f, float(platform::Screen::height()));
        // The height grows with the square of the width: 1080 by 1920 gives 0.5625 * 1.78 * 1 *
        // 150, about 150, and 1440 by 2560 gives about 200.
        bravo->transform().setLocalPosition({0, w / h * 1.78f * w / 1080 * 150, 0});
        platform::Tweens::scale(*bravo, 1.0f, 0.3f)->setEase(platform::Ease::OutBack);
    }
    co_await platform::waitSeconds(0.2);
    if (lang == GameData::language[0] && core::AudioManager::instance()) {
        // A used time up to 20 earns excellent, up to 60 great, and beyond that good. Without a
        // GameCommon the time counts as 0.
        const float t = common() ? common()->usedTime : 0;
        playClip(t <= 20 ? &core::AudioManager::excellent : t <= 60 ? &core::AudioManager::great : &core::AudioManager::good);
    }
    co_await platform::waitSeconds(0.4);
    if (bravo) {
        Ref<GameObject> banner(bravo.get());
        // The banner slides to height 0 while its images fade, and is switched off once the slide
        // is done.
        platform::Tweens::localMoveY(*bravo, 0, 0.3f)->onComplete([banner] {
            if (banner) banner->setActive(false);
        });
        for (const Ref<platform::Image>& image : bravoImages)
            if (image) platform::Tweens::fade(*image, 0.0f, 0.3f)->setEase(platform::Ease::OutQuad);
    }
    co_await platform::waitSeconds(0.5);
    const core::PanelMask* dim = core::PanelMask::instance();
    // A panel still open over the board is shrunk away first, so the level-complete panel does not
    // appear on top of it.
    if (dim && dim->targetPanel) {
        Ref<GameObject> target = dim->targetPanel;
        platform::Tweens::scale(*target, 0.0f, 0.3f)->setEase(platform::Ease::OutBack).onComplete([target] {
            if (target) target->setActive(false);
        });
        co_await platform::waitSeconds(0.3);
    }
    // If the panel is already up, the routine stops here, so it is not shown a second time and
    // push() is skipped too.
    if (shown(successpanel)) co_return;
    Log::info("level package : " + std::to_string(wonLevel) + ", " + std::to_string(wonPackage));
    if (SuccessPanel* panel = SuccessPanel::current()) {
        panel->Show(wonLevel, wonPackage, hasReward);
    } else {
        Log::error("GameControl: the scene has no level-complete panel; the next level follows");
        // Without the panel there is no button to press, so the game moves on by itself.
        NextLevel();
    }
    co_await platform::waitSeconds(0.3);
    if (GameCommon* shared = common()) shared->push();
}

// ---- next level ---------------------------------------------------------------------------

bool GameControl::calendarOpens() {
    if (Prefs::getInt("dailypanel") != 1) return false;
    // Once the dailypanel entry is 1 the tutorial is marked finished, whether or not a reward is
    // due.
    Prefs::setInt(Keys::tutorialstep, -1);
    // Without an answer from the seam, no reward counts as due and the next level follows as
    // usual.
    const bool due = core::askSeam(core::pictureSeams().DailyPanel_GetReward, false);
    Log::info(std::string("<DailyFlag> ") + (due ? "True" : "False"));
    if (!due) return false;
    Log::info("Daily in");
    Log::info("[FlurryAnalyticsReport] DailyTestID " + std::to_string(Prefs::getInt("DailyTestID")));
    if (shown(successpanel)) successpanel->setActive(false);
    core::callQuietly(core::pictureSeams().DailyPanel_PanelIn);
    return true;
}

void GameControl::NextLevel() {
    if (leaving_) return;
    playClick();
    // savepath still names the finished level's file here, because updatePaths() runs later, in
    // ResetLevel().
    EmojiBoardSave::ClearSave(*this);
    if (GameCommon* shared = common()) shared->pull();
    // When the daily panel opens it takes over, and the board is not reset.
    if (calendarOpens()) return;
    if (allPlayed()) {
        BackToHome();
        return;
    }
    if (SuccessPanel* panel = SuccessPanel::current()) panel->CloseSuccess(SuccessPanel::kCloseSeconds);
    else if (successpanel) successpanel->setActive(false);
    if (mask) mask->setActive(false);
    ResetLevel();
}

bool GameControl::allPlayed() const {
    // Success() has already stored the following number, hence the strict comparison: with 50
    // levels, winning level 50 stores 51, and 51 > 50 ends the mode.
    return GameData::isModeMultiEmoji ? GameData::MM_Level() > GameData::MM_levelnum
                                      : PictureProgress::allCleared(lang, GameData::packagesOf(lang));
}

void GameControl::ResetLevel() {
    // Progress may have moved since the paths were made, so they are rebuilt before the routine
    // clears the save under the new one.
    updatePaths();
    Log::info("GameControl: save path " + savepath);
    if (salute) salute->stop(true);
    startRoutine(resetRoutine());
}

void GameControl::clearBoardObjects() {
    for (const auto& back : vpanels) shrinkAndDestroy(back.get(), 0.2f, 0.21f);
    for (const auto& slot : valuebtn) shrinkAndDestroy(slot ? &slot->gameObject() : nullptr, 0.2f, 0.21f);
    // Emptied at once, while the objects still shrink, so that later code cannot reach pieces
    // about to be destroyed.
    vpanels.clear();
    valuebtn.clear();
}

platform::Routine GameControl::resetRoutine() {
    // The old board goes in stages, slots first and keys after, and 0.75 s pass (0.3 + 0.2 + 0.25)
    // before the new level is read.
    co_await platform::waitSeconds(0.3);
    if (pic) platform::Tweens::scale(*pic, 0.0f, 0.2f)->setEase(platform::Ease::OutQuad);
    PictureHints::ResetText();
    clearBoardObjects();
    EmojiBoardSave::ClearSave(*this);
    co_await platform::waitSeconds(0.2);
    for (const auto& back : panels) shrinkAndDestroy(back.get(), 0.25f, 0.25f);
    for (const auto& tile : keybtn) shrinkAndDestroy(tile ? &tile->gameObject() : nullptr, 0.25f, 0.26f);
    panels.clear();
    keybtn.clear();
    co_await platform::waitSeconds(0.25);
    // Loads the new package and level; readLevel(), CheckRate() and the title below all use them.
    InitData();
    if (!readLevel()) co_return;
    CheckRate();
    buildSlots();
    // The keys are dealt afresh with no attempt to restore, since the save was cleared above.
    buildKeys();
    showPicture();
    totalcoin = core::Wallet::balance();
    if (cointxt) cointxt->setText(std::to_string(totalcoin));
    playStartAnim();
    co_await platform::nextFrame();
    if (!seam::Title_UpdateTitle(globalLevel()) && titletxt) titletxt->setText(std::to_string(globalLevel()));
    if (GameCommon* shared = common()) shared->DeleleTimer();
    // Use during the last level may have left these buttons disabled or shrunk, so they are made
    // ready again.
    for (GameObject* button : {hintBtn.get(), clearbtn.get(), leftbtn.get(), rightbtn.get(), coinpanel.get()})
        if (platform::Button* tap = button ? button->getComponent<platform::Button>() : nullptr) tap->setInteractable(true);
    for (GameObject* button : {hintBtn.get(), clearbtn.get()}) scaleOf(button, 1);
    hadCleared = getLeft = getRight = false;
    // Set after the board and the hint flags are in place, so earlier clicks are ignored;
    // ResetNowbtn() then aims at the first slot.
    ready_ = true;
    ResetNowbtn();
    if (GameCommon* shared = common()) shared->Timer();
    seam::Tutorial_Check();
}

// ---- pause and leaving --------------------------------------------------------------------

void GameControl::Pause() {
    const GameCommon* shared = common();
    // A won board cannot be paused, as its win sequence is already running.
    if (isWin() || (shared && shared->pause) || !pausepanel || !mask) return;
    playClick();
    HideCoinPanel();
    core::UIAnim::PanelIn(*pausepanel, *mask);
}

void GameControl::ClosePausePanel() {
    core::PanelMask* dim = core::PanelMask::instance();
    // A panel that is still opening is left to finish, so the close does not cut into its
    // animation.
    if (dim && dim->isopening) return;
    playClick();
    if (dim) dim->ClosePanel(false);
    invoke("HideCoinPanel", 0.3f);
}

void GameControl::ResumeLevel() {
    const GameCommon* shared = common();
    if (shared && shared->pause) return;
    SetPause(true);
    playClick();
    // Restarts the level instead of continuing it: the save is thrown away and ResetLevel() builds
    // a fresh board.
    EmojiBoardSave::ClearSave(*this);
    ClosePausePanel();
    ResetLevel();
}

void GameControl::BackToHome() {
    playClick();
    if (GameCommon* shared = common()) shared->SaveTimer();
    // A board that is half built or already won is not saved; the first is incomplete and the
    // second would come back solved.
    if (ready_ && !isWin()) EmojiBoardSave::SaveGame(*this);
    leaving_ = true;
    core::CutAnim::Load(kHomeScene);
}

void GameControl::LoadPackage() {
    // Keeps an unfinished board for the next visit, as BackToHome() does.
    if (ready_ && !isWin()) EmojiBoardSave::SaveGame(*this);
    playClick();
    leaving_ = true;
    core::CutAnim::Load(kPackageScene);
}

void GameControl::CloseSuccess() {
    EmojiBoardSave::ClearSave(*this);
    playClick();
    leaving_ = true;
    core::CutAnim::Load(kPackageScene);
}

void GameControl::Shopping() {
    if (!shoppingPanel) return;
    if (shoppingPanel->activeSelf()) {
        if (ShoppingPanel* shop = shoppingPanel->getComponent<ShoppingPanel>()) shop->RefreshCoin();
        core::PanelMask::closeCurrent();
    }
    const GameCommon* shared = common();
    if (isWin() || (shared && shared->pause) || !mask) return;
    playClick();
    startRoutine(core::UIAnim::PanelIn(shoppingPanel, mask, coinpanel));
}

void GameControl::ShowCoinPanel() {
    if (GameCommon* shared = common()) shared->ShowCoinPanel();
}

void GameControl::HideCoinPanel() {
    if (GameCommon* shared = common()) shared->HideCoinPanel();
}

void GameControl::SetPause(bool isPause) {
    if (GameCommon* shared = common()) shared->SetPause(isPause);
}

void GameControl::ShowInterAd() {
    // With no ad service to ask, no ad counts as loaded.
    const bool loaded = core::askSeam(core::pictureSeams().AdManager_interAdIsLoaded, false);
    if (loaded && globalLevel() >= kFirstInterLevel)
        if (GameCommon* shared = common()) shared->ShowInterAd();
}

void GameControl::ButtonAct() {
    if (!adbtn) return;
    adbtn->setActive(true);
    // Shrunk to nothing first, so the button grows in even if it was already visible.
    adbtn->transform().setLocalScale({0, 0, 0});
    platform::Tweens::scale(*adbtn, 1.0f, 0.2f)->setEase(platform::Ease::InQuad);
}

void GameControl::ButtonUnact() {
    if (adbtn) adbtn->setActive(false);
}

void GameControl::CheckRate() {
    if (GameData::isModeMultiEmoji || Prefs::getInt(core::Rate::kAlreadyRateKey) == 1) return;
    // The level within the package is compared, not the running number, so the same levels qualify
    // in each package.
    if (std::find(std::begin(kRateLevels), std::end(kRateLevels), level) == std::end(kRateLevels)) return;
    Log::info("GameControl: rate key " + ratepath);
    if (Prefs::getInt(ratepath) == 1 || !ratepanel || !mask) return;
    // Noted before the popup is made, so the question is asked at most once for this key even if
    // the player leaves during the half-second delay.
    Prefs::setInt(ratepath, 1);
    GameObject* popup = platform::instantiate(*ratepanel, gameObject().parent());
    if (!popup) return;
    popup->transform().setLocalScale({0, 0, 0});
    popup->transform().setLocalPosition({0, 0, 0});
    // Makes backKey() ignore the back key from now on, including the wait before the popup
    // appears.
    if (GameCommon* shared = common()) shared->escape = false;
    Ref<GameObject> shownPopup(popup);
    Ref<GameObject> dim(mask.get());
    // A shrink to nothing serves as the half-second timer.
    platform::Tweens::scale(*popup, 0.0f, 0.5f)->onComplete([shownPopup, dim] {
        // Either object may be gone after the delay, for instance when the scene has changed.
        if (!shownPopup || !dim) return;
        core::UIAnim::PanelIn(*shownPopup, *dim);
        if (core::PanelMask* panelMask = core::PanelMask::instance()) panelMask->SetTarget(nullptr);
    });
}

void GameControl::OnMagnifyingGlassClick() { PictureHints::OnMagnifyingGlassClick(*this); }

void GameControl::GetHint() { PictureHints::GetHint(*this); }

void GameControl::onTrashBinClick() { PictureHints::onTrashBinClick(*this); }

void GameControl::ClearOthers() { PictureHints::ClearOthers(*this); }

void GameControl::ShowLeft() { PictureHints::ShowLeft(*this); }

void GameControl::ShowRight() { PictureHints::ShowRight(*this); }

void GameControl::AddCoin100() { addCoins(kTestCoins); }

void GameControl::addCoins(int coins) {
    // The wallet holds the real balance, and totalcoin is a copy refreshed from what it returns.
    totalcoin = core::Wallet::gain(coins);
    if (cointxt) cointxt->setText(std::to_string(totalcoin));
}

void GameControl::SkipToLast() {
    PictureProgress::skipToLast(lang, GameData::packagesOf(lang));
    NextLevel();
}

void GameControl::SkipToLevel() {
    // Text that does not start with a number gives 0, as does a missing input field.
    const int n = input ? std::atoi(input->text().c_str()) : 0;
    if (GameData::isModeMultiEmoji) {
        GameData::SetMMLevel(n);
        // With n = 7 the finish number becomes 6, so the reward test in Success(), 7 >= 6, holds
        // on the next win.
        GameData::SetMMFinishNum(n - 1);
    } else {
        PictureProgress::skipTo(lang, n, GameData::packagesOf(lang));
    }
    ResetLevel();
}

void GameControl::Cheat() {
    // Does nothing on the last level of a package.
    if (level % PictureProgress::kLevels == 0) return;
    for (int slot = 0; slot < leng; ++slot) {
        // Sets the balance to exactly kFirstCoins by adding the difference, which may be negative,
        // so each hint starts with the same funds.
        core::Wallet::change(kFirstCoins - core::Wallet::balance(), "test-mode cheat");
        OnMagnifyingGlassClick();
    }
    NextLevel();
}

void GameControl::Test() {
    // The same button starts and stops the automatic play: a routine still running is stopped,
    // otherwise a new one begins.
    if (!testRoutine_.done()) {
        testing = false;
        stopRoutine(testRoutine_);
        return;
    }
    testRoutine_ = startRoutine(testLevels());
}

platform::Routine GameControl::testLevels() {
    testing = true;
    while (globalLevel() <= PictureProgress::kLevels * GameData::packagesOf(lang)) {
        // Buys one hint per frame until the board is solved, with coins added before each so that
        // the wallet does not run dry.
        while (!isWin()) {
            addCoins(kAutoPlayCoins);
            OnMagnifyingGlassClick();
            co_await platform::nextFrame();
        }
        // Long enough for winSequence() to bring up the level-complete panel, which takes up to
        // 1.9 s.
        co_await platform::waitSeconds(2);
        NextLevel();
        // isWin() stays true until the reset reads the next level, about 0.75 s on. Without this
        // wait the inner loop would be skipped and NextLevel() called again for the old board.
        co_await platform::waitSeconds(2);
    }
    testing = false;
}

// ---- every frame --------------------------------------------------------------------------

bool GameControl::backKeyDown() {
    return platform::Input::getKeyDown(platform::KeyCode::Escape) && platform::Device::android().isAndroid();
}

void GameControl::update() {
    // The level-complete panel and a pending scene change both switch off the keys handled here.
    if (shown(successpanel) || leaving_) return;
    if (backKeyDown()) backKey();
    if (core::ShareClass::TestMode && platform::Input::getKeyDown(platform::KeyCode::Space)) Cheat();
}

void GameControl::backKey() {
    const GameCommon* shared = common();
    // The back key is ignored during the tutorial, after a win, while a scene loads and while
    // something such as the rate popup has cleared escape.
    if (tutorialRunning() || !shared || !shared->escape || isWin() || core::CutAnim::isLoading) return;
    // An open panel is closed first; with none open, the key pauses the game. The last branch
    // waits until the pause panel has grown to full size, so a quick second press does not close
    // it half open.
    if (mask && mask->activeSelf()) {
        core::PanelMask::closeCurrent();
    } else if (!shared->pause) {
        Pause();
    } else if (shown(pausepanel) && pausepanel->transform().localScale().x >= 1) {
        ClosePausePanel();
    }
}

} // namespace picturegame
