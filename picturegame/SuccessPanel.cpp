/*
 * Runs the win popup of two game modes as timed routines. Show stores the win and switches the
 * object on; onEnable then picks the sequence by the shared game mode. Either sequence hides the
 * buttons, pops the panel in, shows the answer, fills a ten-step bar and offers Next, with a video
 * button when one is loaded; a rewarded win that completes ten steps also brings the chest. The
 * shared escape flag is off while a sequence or the reward popup runs, which keeps the back key
 * from leading on. CloseSuccess shrinks the panel and clears what the mode had shown.
 */
#include "picturegame/SuccessPanel.hpp"

#include "core/AudioManager.hpp"
#include "core/CoinPanel.hpp"
#include "core/GameCommon.hpp"
#include "core/GameData.hpp"
#include "core/PlayerKeyManager.hpp"
#include "core/Wallet.hpp"
#include "picturegame/BoxAnim.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/Letter.hpp"
#include "picturegame/Seams.hpp"
#include "minigames/EmojigameCtrl.hpp"
#include "minigames/EmojigameData.hpp"
#include "minigames/ShowField.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/SpriteSource.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <numbers>

namespace picturegame {
namespace {

using core::GameCommon;
using platform::GameObject;
using platform::Log;
using platform::Prefs;
using platform::Ref;

constexpr float kNextShift = 210;
constexpr float kPanelSeconds = 0.35f;
constexpr float kPanelOvershoot = 1.2f;
constexpr float kTileGrow = 0.4f;
constexpr float kTileStart = 5;
constexpr float kBarSpeed = 5;
constexpr float kBarNear = 0.01f;
// Sibling order while the popup is up: the dim panel comes before the popup and the coin bar after
// it. layer() depends on this ascending order.
constexpr int kMaskIndex = 990, kPanelIndex = 1000, kCoinBarIndex = 1010;
constexpr float kHalfSlot = 0.5f;
// The most letters two neighbouring words may have together to share a row in answerWidth.
constexpr int kPairRoom = 8;
const std::string kEnglish = "English";

GameCommon* common() { return GameCommon::single().get(); }

// update() reads this flag before it looks at the back key, so a path that turns it off has to
// turn it on again when it is done.
void setEscape(bool on) {
    if (GameCommon* shared = common()) shared->escape = on;
}

platform::Button* buttonOf(GameObject* object) { return object ? object->getComponent<platform::Button>() : nullptr; }

/// A sprite that was found (the source's stand-in for a missing one does not count).
platform::SpriteRef found(const std::string& path) {
    platform::SpriteRef sprite = platform::SpriteSource::get(path);
    return sprite && sprite != platform::SpriteSource::current().placeholder() ? sprite : nullptr;
}

// Counts code points, not bytes, so an accented letter stored as two UTF-8 bytes still takes one
// tile.
int letters(const std::string& word) { return int(platform::Unicode::toUtf32(word).size()); }

void playClip(const platform::AudioClipRef& clip) {
    if (core::AudioManager* player = core::AudioManager::instance()) player->PlaySound(clip);
}

} // namespace

// ---- the rules ----------------------------------------------------------------------------

platform::SpriteRef SuccessPanel::languageSprite(const std::string& language, const std::string& path) {
    // May still return null when English lacks the image too; onEnable and setNextSprite test for
    // that and keep the image they have.
    if (platform::SpriteRef own = found(language + path)) return own;
    return found(kEnglish + path);
}

// With a reward the bar moves one step: bonus 7 runs from 6 to 7, and bonus 10 from 9 to 10, not
// back to 0. Without a reward it stands still, so bonus 7 gives 7 and 7.
SuccessPanel::BarSteps SuccessPanel::bonusBar(int bonus, bool reward) {
    const int step = bonus % kBarSteps;
    if (!reward) return {step, step};
    return {std::max(0, bonus - 1) % kBarSteps, step == 0 ? kBarSteps : step};
}

// Level 13 starts at (13 - 1) % 10 = 2 steps, a fill of 0.2, and ends at 0.3; level 10 runs from
// 0.9 to a full 1.0. Levels are taken to count from 1.
float SuccessPanel::barStart(int won) { return float(labelStart(won)) / kBarSteps; }

float SuccessPanel::barTarget(int won) { return float(labelEnd(won)) / kBarSteps; }

int SuccessPanel::labelStart(int won) { return (won - 1) % kBarSteps; }

int SuccessPanel::labelEnd(int won) { return won % kBarSteps == 0 ? kBarSteps : won % kBarSteps; }

std::string SuccessPanel::barLabel(int n) {
    return "<color=#bc4b00>" + std::to_string(n) + "</color><color=#1f1d1e> / 10 </color>";
}

// Estimates the widest row in letters, with half a slot added for the gap between two words on a
// row. Lengths 3 and 4 share a row and give 7.5; lengths 5 and 6 exceed eight together, stand on
// two rows and give 6. Words after the fourth are not counted.
float SuccessPanel::answerWidth(const std::vector<std::string>& words) {
    std::array<int, 4> l{};
    for (std::size_t i = 0; i < l.size() && i < words.size(); ++i) l[i] = letters(words[i]);
    const float pair = float(l[0] + l[1]);
    switch (words.size()) {
    case 0: return 0;
    case 1: return float(l[0]);
    case 2: return pair <= kPairRoom ? pair + kHalfSlot : float(std::max(l[0], l[1]));
    // Lengths 3, 4, 5 put the first two together: 7 is at least 5, so 7.5. Lengths 6, 5, 3 cannot,
    // but the last two can: 8 is more than 6, so 8.5.
    case 3:
        if (pair <= kPairRoom) return pair >= float(l[2]) ? pair + kHalfSlot : float(l[2]);
        if (l[1] + l[2] > kPairRoom || l[0] >= l[1] + l[2]) return float(l[0]);
        return float(l[1] + l[2]) + kHalfSlot;
    default: return float(std::max(l[0] + l[1], l[2] + l[3])) + kHalfSlot;
    }
}

// Above 5 the formula equals 6 / width, so wider answers get smaller tiles: 7.5 gives 0.8 and 12
// gives 0.5.
float SuccessPanel::tileScale(float width) { return width <= 5 ? 1.0f : 1.0f - (width - 6) / width; }

// The index follows the order in which onLanguageChanged fills the titles; a time exactly on a
// limit still earns the better title.
int SuccessPanel::titleIndex(float seconds) {
    if (seconds <= kExcellentUpTo) return 0;
    return seconds <= kGreatUpTo ? 1 : 2;
}

// ---- life ---------------------------------------------------------------------------------

void SuccessPanel::bind(platform::TypeBuilder<SuccessPanel>& b) {
    b.field("slider", &SuccessPanel::slider)
        .field("text", &SuccessPanel::text)
        .field("wordPos", &SuccessPanel::wordPos)
        .field("next", &SuccessPanel::next)
        .field("title", &SuccessPanel::title)
        .field("cointrans", &SuccessPanel::cointrans)
        .field("adbtn_x", &SuccessPanel::adbtn_x)
        .field("adbtnsprite", &SuccessPanel::adbtnsprite)
        .field("sound", &SuccessPanel::sound)
        .field("star", &SuccessPanel::star)
        .field("showField", &SuccessPanel::showField)
        .field("lama1", &SuccessPanel::lama1)
        .field("lama2", &SuccessPanel::lama2)
        .field("lighting", &SuccessPanel::lighting)
        .field("rewardpanel", &SuccessPanel::rewardpanel)
        .field("mask", &SuccessPanel::mask)
        .field("adbtn", &SuccessPanel::adbtn)
        .field("boxAnim", &SuccessPanel::boxAnim);
    b.method("OnAdClick", &SuccessPanel::OnAdClick)
        .method("ChangeBtn", &SuccessPanel::ChangeBtn)
        .method("RewardPanelIn", &SuccessPanel::RewardPanelIn)
        .method("OpenByModeWordEmoji", &SuccessPanel::OpenByModeWordEmoji);
}

SuccessPanel* SuccessPanel::current() {
    // The panel waits switched off until the first win, so it is found through its controller.
    const GameControl* control = GameControl::instance();
    return control && control->successpanel ? control->successpanel->getComponent<SuccessPanel>() : nullptr;
}

// Loads the sprites before onEnable needs the titles, and listens for the opened chest with this
// panel as the key for removal.
void SuccessPanel::awake() {
    onLanguageChanged(core::GameData::pictureLanguage());
    BoxAnim::onBoxOpened().add(this, [this] { AddCoin(); });
}

// The handler captures this panel, so it has to be removed before the panel is gone.
void SuccessPanel::onDestroy() {
    BoxAnim::onBoxOpened().remove(this);
}

// A missing title is still pushed, as null, because titleIndex picks by position and a skipped
// entry would shift the later ones. Clearing first keeps a second call from appending to the old
// language's list.
void SuccessPanel::onLanguageChanged(const std::string& type) {
    Log::info(type + "/title/");
    titles.clear();
    for (const std::string& name : kTitleNames) titles.push_back(languageSprite(type, "/title/" + name));
    nextbtn_x = languageSprite(type, "/button/next");
    nextbtn = languageSprite(type, "/button/next1");
}

// The fields are set before the object is switched on, because onEnable starts the sequence that
// reads them.
void SuccessPanel::Show(int wonLevel, int wonPackage, bool reward) {
    level = wonLevel;
    package = wonPackage;
    hasReward = reward;
    gameObject().setActive(true);
}

// Undoes what the last showing left: the closing mark and the spent look of the video button that
// ChangeBtn set.
void SuccessPanel::onEnable() {
    closing_ = false;
    if (adbtn) {
        if (platform::Image* look = adbtn->getComponentInChildren<platform::Image>()) look->setSprite(adbtnsprite);
        setTappable(adbtn.get(), true);
    }
    // Without the shared state the time counts as 0, which selects the first title.
    const float solved = common() ? common()->usedTime : 0;
    const std::size_t index = std::size_t(titleIndex(solved));
    if (title && index < titles.size() && titles[index]) {
        title->setSprite(titles[index]);
        title->setNativeSize();
    }
    if (GameCommon* shared = common()) shared->HideCoinPanel();
    startRoutine(lamaAnim());
    startRoutine(lightAnim());
    // An empty or other mode starts neither sequence; only the title and the decorations are then
    // set up.
    const std::string mode = common() ? common()->GameMode : std::string();
    if (mode == GameCommon::Mode_Duoglyph) startRoutine(pictureSequence());
    else if (mode == GameCommon::Mode_WordDuoglyph) OpenByModeWordEmoji();
}

void SuccessPanel::OpenByModeWordEmoji() { startRoutine(wordEmojiSequence()); }

// ---- the picture sequence -----------------------------------------------------------------

platform::Routine SuccessPanel::pictureSequence() {
    prepareNext();
    // The bar first shows the state before this win, so that fillBar has a step to animate.
    if (slider) slider->setFillAmount(barStart(level));
    if (text) text->setText(barLabel(labelStart(level)));
    GameControl* control = GameControl::instance();
    if (control) layer(control->mask.get(), control->coinpanel.get());
    const float width = control ? answerWidth(control->phase) : 0;
    Log::info("changdu " + std::to_string(width));
    buildTiles(tileScale(width));
    // popIn grows the panel from its current scale to 1, so it has to be at zero before that call.
    transform().setLocalScale({0, 0, 0});
    // Comes after layer(), which has already made the coin button untappable. lockButtons
    // therefore does not record that button, and unlockButtons leaves it off until CloseSuccess.
    lockButtons();
    popIn(control ? control->mask.get() : nullptr);
    // Slightly shorter than the pop's 0.35 seconds, so the tiles begin while the panel is
    // settling.
    co_await platform::waitSeconds(0.3);
    co_await revealTiles();
    co_await platform::waitSeconds(0.2);
    playClip(sound);
    punchTitle();
    co_await platform::waitSeconds(0.2);
    co_await fillBar(barTarget(level));
    if (text) text->setText(barLabel(labelEnd(level)));
    offerButtons(pictureVideoReady());
    if (GameControl* shown = GameControl::instance()) shown->ShowInterAd();
    // Level 20 with a reward brings the chest; level 21, or a level won without a reward, gives
    // the locked buttons back at once.
    if (hasReward && level % kBarSteps == 0) startRoutine(chestStep());
    else unlockButtons();
    setEscape(true);
}

// ---- the word-to-emoji sequence -----------------------------------------------------------

platform::Routine SuccessPanel::wordEmojiSequence() {
    // This mode counts its bar by the bonus, not by the level passed to Show.
    const int bonus = minigames::EmojigameData::bonus();
    Log::info("bonus : " + std::to_string(bonus));
    prepareNext();
    const BarSteps bar = bonusBar(bonus, hasReward);
    if (slider) slider->setFillAmount(float(bar.from) / kBarSteps);
    if (text) text->setText(barLabel(bar.from));
    minigames::EmojigameCtrl* board = minigames::EmojigameCtrl::single();
    if (board) layer(board->mask.get(), board->coinpanel.get());
    // The question and answer are drawn by the show field, in place of the letter tiles of the
    // picture mode.
    if (showField && board) showField->Show(board->question, board->answer);
    transform().setLocalScale({0, 0, 0});
    // Here the shared flag holds back input in place of lockButtons; it is set again at the end of
    // the sequence or by the chest step.
    if (GameCommon* shared = common()) shared->btnInteract = false;
    popIn(board ? board->mask.get() : nullptr);
    co_await platform::waitSeconds(0.3);
    if (core::AudioManager* player = core::AudioManager::instance()) player->PlaySound(player->levelclear);
    co_await platform::waitSeconds(0.2);
    punchTitle();
    co_await platform::waitSeconds(0.2);
    co_await fillBar(float(bar.to) / kBarSteps);
    if (text) text->setText(barLabel(bar.to));
    offerButtons(seam::AdManager_rewardedAdIsLoaded());
    co_await platform::nextFrame();
    if (GameCommon* shared = common()) shared->ShowInterAd();
    if (hasReward && bonus % kBarSteps == 0) startRoutine(chestStep());
    else if (GameCommon* shared = common()) shared->btnInteract = true;
    setEscape(true);
}

// Brings both buttons into a known hidden state before the panel appears; offerButtons later
// decides which of them return and where.
void SuccessPanel::prepareNext() {
    setEscape(false);
    if (!next) return;
    // The test on x keeps the shift from adding up: Next at 0 moves to -210, and at the next win
    // -210 fails the test and stays. Without it each win would push the button another 210 to the
    // left.
    platform::Vec3 at = next->transform().localPosition();
    // The shift left stays for later levels unless Next then stands alone.
    if (at.x > -10) {
        at.x -= kNextShift;
        next->transform().setLocalPosition(at);
    }
    setNextSprite(nextbtn);
    next->setActive(false);
    if (adbtn) adbtn->setActive(false);
}

// The image sits on Next's first child, not on Next itself. A missing sprite leaves the old image,
// and the native size is set last because it depends on the new sprite.
void SuccessPanel::setNextSprite(const platform::SpriteRef& sprite) {
    GameObject* child = next && next->childCount() > 0 ? next->child(0) : nullptr;
    platform::Image* image = child ? child->getComponent<platform::Image>() : nullptr;
    if (!image || !sprite) return;
    image->setSprite(sprite);
    image->setColor({1, 1, 1, 1});
    image->setNativeSize();
}

void SuccessPanel::layer(GameObject* dim, GameObject* coinButton) {
    if (dim) dim->setSiblingIndex(kMaskIndex);
    gameObject().setSiblingIndex(kPanelIndex);
    // The coin bar is taken to be the button's grandparent; with a shallower parent chain the
    // button itself is moved. It stays untappable until CloseSuccess turns it on again.
    if (GameObject* button = coinButton) {
        GameObject* bar = button->parent() && button->parent()->parent() ? button->parent()->parent() : button;
        bar->setSiblingIndex(kCoinBarIndex);
        setTappable(button, false);
    }
}

// Makes one hidden tile for each entry of the controller's value list; revealTiles switches them
// on. Clearing the list only forgets the old references, while CloseSuccess destroys the tiles
// themselves.
void SuccessPanel::buildTiles(float scale) {
    tiles_.clear();
    const GameControl* control = GameControl::instance();
    if (!control || !control->keybtnPref || !wordPos) return;
    const int length = int(control->sValue.size());
    for (int i = 0; i < length; ++i) {
        GameObject* tile = platform::instantiate(*control->keybtnPref, wordPos.get());
        Letter* shown = tile ? tile->getComponent<Letter>() : nullptr;
        if (!shown) continue;
        shown->type.clear();
        shown->InitLetter(control->sValue[std::size_t(i)]);
        shown->valuenum = i;
        shown->SetTransform(scale * kPitchX, scale * kPitchY, length, control->phase, kRowLimit);
        tile->setSiblingIndex(kPanelIndex);
        tile->transform().setSize({93, 94.5f});
        // The plain scale is kept in z because revealTiles reads it back from there; x and y carry
        // the extra tenth. At scale 0.8 this is 0.88, 0.88, 0.8.
        tile->transform().setLocalScale({1.1f * scale, 1.1f * scale, scale});
        tile->setActive(false);
        tiles_.emplace_back(tile);
    }
}

// The OutBack ease carries the panel a little past full size before it settles at 1.
void SuccessPanel::popIn(GameObject* dim) {
    if (dim) dim->setActive(true);
    platform::Tweens::scale(gameObject(), 1.0f, kPanelSeconds)->setEase(platform::Ease::OutBack, kPanelOvershoot);
}

void SuccessPanel::punchTitle() {
    if (title) platform::Tweens::punchScale(title->gameObject(), {0.2f, 0.2f, 0.2f}, 0.5f, 1, 5)->setEase(platform::Ease::InQuad);
}

// Records only the buttons that were tappable, so that unlockButtons does not turn on one that had
// been off for another reason.
void SuccessPanel::lockButtons() {
    locked_.clear();
    const GameControl* control = GameControl::instance();
    if (!control) return;
    for (platform::Button* button : control->gameObject().getComponentsInChildren<platform::Button>()) {
        if (!button->interactable()) continue;
        button->setInteractable(false);
        locked_.emplace_back(button);
    }
}

// A button destroyed in the meantime reads as empty and is skipped; clearing the list makes a
// second call harmless.
void SuccessPanel::unlockButtons() {
    for (const Ref<platform::Button>& button : locked_)
        if (button) button->setInteractable(true);
    locked_.clear();
}

// Starts the tiles one after another; each shrinks from five times size to its final scale while
// its back and letter fade in. The wait at the end of the loop spaces the starts and does not
// follow the tweens.
platform::Routine SuccessPanel::revealTiles() {
    if (core::AudioManager* player = core::AudioManager::instance()) player->PlaySound(player->levelclear);
    const platform::Color clear{1, 1, 1, 0};
    for (const Ref<GameObject>& tile : tiles_) {
        if (!tile) continue;
        // Has to be read before the scale is set to the start size below, which overwrites the z
        // that buildTiles stored.
        const float s = tile->transform().localScale().z;
        tile->setActive(true);
        tile->transform().setLocalScale({kTileStart, kTileStart, kTileStart});
        platform::Tweens::scale(*tile, {1.1f * s, 1.1f * s, s}, kTileGrow)->setEase(platform::Ease::OutCubic);
        platform::Image* back = tile->getComponent<platform::Image>();
        Letter* shown = tile->getComponent<Letter>();
        platform::Image* glyph = shown ? shown->letter.get() : nullptr;
        if (back) {
            back->setColor(clear);
            platform::Tweens::fade(*back, 1.0f, kTileGrow)->setEase(platform::Ease::OutCubic);
        }
        if (glyph) {
            glyph->setColor(clear);
            // The completion runs later, when the panel may have closed and destroyed the tiles.
            // It therefore holds references that can be tested, not raw pointers.
            Ref<GameObject> parent = wordPos;
            Ref<platform::Image> letterImage(glyph);
            platform::TemplateRef starTemplate = star;
            platform::Tweens::fade(*glyph, 1.0f, kTileGrow)->setEase(platform::Ease::OutCubic).onComplete([parent, letterImage, starTemplate] {
                if (!parent || !letterImage || !starTemplate) return;
                GameObject* left = platform::instantiate(*starTemplate, parent.get());
                if (!left) return;
                left->transform().setPosition(letterImage->transform().position());
                left->transform().setLocalScale({1, 1, 1});
                left->setActive(true);
            });
        }
        co_await platform::waitSeconds(kRevealGap);
    }
}

// Covers a share of the remaining gap each frame, so the bar slows as it nears the target: at 60
// frames a second the share is 5 / 60, about 8 percent. Without a slider the gap is zero and the
// routine ends at once.
platform::Routine SuccessPanel::fillBar(float target) {
    float fill = slider ? slider->fillAmount() : target;
    while (std::abs(target - fill) >= kBarNear) {
        // The clamp makes a frame of 0.2 seconds or longer land on the target; a larger share
        // would overshoot it.
        fill += (target - fill) * std::clamp(kBarSpeed * platform::Time::deltaTime(), 0.0f, 1.0f);
        if (slider) slider->setFillAmount(fill);
        co_await platform::nextFrame();
    }
    // The loop stops within 0.01 of the target, so the exact value is set here.
    if (slider) slider->setFillAmount(target);
}

// Steps 0 to 3 count as the tutorial and get no video offer. A missing entry reads as 1, so a new
// player is treated as being in the tutorial.
bool SuccessPanel::pictureVideoReady() {
    const int step = Prefs::getInt(core::PlayerKeyManager::tutorialstep, 1);
    const bool tutorial = step >= 0 && step <= 3;
    const bool loaded = !tutorial && seam::AdManager_rewardedAdIsLoaded();
    Log::info("reward load : " + (tutorial ? std::to_string(step) : std::string(loaded ? "True" : "False")));
    return loaded;
}

// With a video, Next keeps the shifted place prepareNext gave it and leaves room for the video
// button. Without one it goes back to x = 0, and prepareNext shifts it again at the next win.
void SuccessPanel::offerButtons(bool loaded) {
    if (adbtn) adbtn->setActive(loaded);
    if (loaded) {
        setNextSprite(nextbtn_x);
    } else if (next) {
        setNextSprite(nextbtn);
        platform::Vec3 at = next->transform().localPosition();
        next->transform().setLocalPosition({0, at.y, at.z});
    }
    if (!next) return;
    next->transform().setLocalScale({0, 0, 0});
    next->setActive(true);
    // CloseSuccess left Next untappable at the end of the last showing.
    setTappable(next.get(), true);
    // Stays empty without a video, so the completion below starts no pulse. The pulse loops
    // without end until ChangeBtn kills it.
    Ref<GameObject> video = loaded ? adbtn : Ref<GameObject>();
    platform::Tweens::scale(*next, 1.0f, 0.3f)->onComplete([video] {
        if (video) platform::Tweens::punchScale(*video, {0.1f, 0.1f, 0.1f}, 1.0f, 2, 1)->setLoops(-1);
    });
}

// ---- the chest ----------------------------------------------------------------------------

platform::Routine SuccessPanel::chestStep() {
    // Both ways on are blocked through the delay and the lock time, so the player cannot leave
    // while the chest is being shown.
    setTappable(next.get(), false);
    setTappable(adbtn.get(), false);
    if (GameCommon* shared = common()) shared->btnInteract = true;
    co_await platform::waitSeconds(kChestDelay);
    if (boxAnim) boxAnim->ShowBox();
    co_await platform::waitSeconds(kChestLock);
    setTappable(next.get(), true);
    setTappable(adbtn.get(), true);
    if (GameCommon* shared = common()) shared->btnInteract = true;
}

// Runs when a chest reports that it was opened. It only shows the coin panel and hands the amount
// to BoxAnim; nothing is credited here.
void SuccessPanel::AddCoin() {
    if (GameCommon* shared = common()) shared->ShowCoinPanel();
    BoxAnim::coincount() = kChestCoins;
}

// Accepts null and objects without a button, so callers pass their references unchecked.
void SuccessPanel::setTappable(GameObject* object, bool on) {
    if (platform::Button* button = buttonOf(object)) button->setInteractable(on);
}

// ---- the video ----------------------------------------------------------------------------

void SuccessPanel::OnAdClick() {
    // ChangeBtn follows the request directly, so a second tap cannot ask for another video.
    seam::AdManager_UserChoseToWatchAd(&gameObject());
    ChangeBtn();
    seam::FlurryMsg_reportVideoStart(1);
}

void SuccessPanel::ChangeBtn() {
    try {
        if (!adbtn) return;
        if (platform::Image* look = adbtn->getComponentInChildren<platform::Image>()) look->setSprite(adbtn_x);
        setTappable(adbtn.get(), false);
        // The endless pulse has to be stopped before the scale is fixed, or it would go on
        // changing it.
        platform::Tweens::kill(adbtn.get());
        adbtn->transform().setLocalScale({1, 1, 0});
    } catch (const std::exception& error) {
        Log::error(std::string("SuccessPanel: ") + error.what());
    }
}

// Builds the popup and its mask as copies under this panel and pays only when the popup's button
// is tapped. If the popup cannot be built, the mask copy is removed and the back key is released
// again.
void SuccessPanel::RewardPanelIn() {
    setEscape(false);
    GameObject* maskCopy = mask ? platform::instantiate(*mask, &gameObject()) : nullptr;
    GameObject* popup = rewardpanel ? platform::instantiate(*rewardpanel, &gameObject()) : nullptr;
    if (maskCopy) maskCopy->setActive(true);
    if (!popup) {
        Log::error("SuccessPanel: the reward popup could not be built; nothing is credited");
        if (maskCopy) platform::destroy(maskCopy);
        setEscape(true);
        return;
    }
    popup->setActive(true);
    popup->transform().setLocalScale({1, 1, 1});
    popup->transform().setLocalPosition({0, -1, 0});
    platform::Button* pay = popup->getComponentInChildren<platform::Button>();
    if (!pay) return;
    Ref<GameObject> shownPopup(popup);
    Ref<GameObject> shownMask(maskCopy);
    Ref<platform::Button> once(pay);
    Ref<SuccessPanel> self(this);
    pay->onClick().addListener(this, [self, shownPopup, shownMask, once] {
        // The first tap makes the button untappable, and this test turns away later calls, so one
        // popup pays once.
        if (!self || !once || !once->interactable()) return;
        self->startRoutine(self->getcoin(shownPopup, shownMask));
        Log::info("on click");
        once->setInteractable(false);
    });
}

// The references are taken by value because the routine outlives the click that started it; both
// copies may be gone after a wait, hence the tests.
platform::Routine SuccessPanel::getcoin(Ref<GameObject> popup, Ref<GameObject> maskCopy) {
    // The coin panel gets the coins and their starting point; without that panel the same amount
    // goes straight into the wallet.
    if (core::CoinPanel* panel = core::CoinPanel::single().get()) panel->AddCoin(cointrans.get(), kVideoCoins, nullptr, 0, false);
    else core::Wallet::gain(kVideoCoins);
    // The popup stays up for 2.1 seconds after the tap, then shrinks for 0.3 before it is
    // destroyed.
    co_await platform::waitSeconds(2.1);
    if (popup) platform::Tweens::scale(*popup, 0.05f, 0.3f)->setEase(platform::Ease::InQuad);
    co_await platform::waitSeconds(0.3);
    setEscape(true);
    if (popup) platform::destroy(popup.get());
    if (maskCopy) platform::destroy(maskCopy.get());
}

// ---- decorations --------------------------------------------------------------------------

platform::Routine SuccessPanel::lamaAnim() {
    co_await platform::waitSeconds(0.3);
    bool resumed = true;
    while (true) {
        // A finished cycle rests for 0.2 seconds and starts again from 0.
        if (!resumed && t * t >= 1) {
            t = 0;
            resumed = true;
            co_await platform::waitSeconds(0.2);
            continue;
        }
        resumed = false;
        // The shifted sine is a cosine: x is 1 at t = 0, 0.6 at t = 0.5 and 1 again at t = 1. The
        // height is 2 - x, so the figures are tallest, at 1.4, when narrowest.
        x = 0.8f + 0.2f * std::sin(2 * std::numbers::pi_v<float> * std::abs(t) + std::numbers::pi_v<float> / 2);
        // The second half runs twice as fast: about 0.63 seconds to narrow and 0.31 to spring
        // back.
        t += platform::Time::deltaTime() * (t < 0.5f ? 0.8f : 1.6f);
        for (GameObject* decoration : {lama1.get(), lama2.get()})
            if (decoration) decoration->transform().setLocalScale({x, 2 - x, 1});
        co_await platform::nextFrame();
    }
}

platform::Routine SuccessPanel::lightAnim() {
    // Turns 90 degrees a second whatever the frame rate, a full round in four seconds, and ends
    // once the light object is gone.
    while (lighting) {
        platform::Vec3 turn = lighting->transform().localEulerAngles();
        turn.z -= 90 * platform::Time::deltaTime();
        lighting->transform().setLocalEulerAngles(turn);
        co_await platform::nextFrame();
    }
}

// ---- closing and the back key -------------------------------------------------------------

void SuccessPanel::CloseSuccess(float seconds) {
    // Next and the back key lead on once; the panel's next showing offers Next again.
    closing_ = true;
    setTappable(next.get(), false);
    Ref<SuccessPanel> self(this);
    // Without the shared mode state the panel closes as the picture game's.
    const std::string mode = common() ? common()->GameMode : GameCommon::Mode_Duoglyph;
    // The mode was copied when closing began, so a change of mode during the shrink does not alter
    // which clean-up runs. The panel is held by a reference because it may be destroyed before the
    // tween ends.
    auto done = [self, mode] {
        if (!self) return;
        if (mode == GameCommon::Mode_Duoglyph) {
            // Goes from the last child down, so removing one does not move those still to be
            // visited.
            if (self->wordPos)
                for (int i = self->wordPos->childCount() - 1; i >= 0; --i) platform::destroy(self->wordPos->child(i));
            self->tiles_.clear();
            self->gameObject().setActive(false);
            if (const GameControl* control = GameControl::instance()) self->setTappable(control->coinpanel.get(), true);
        } else if (mode == GameCommon::Mode_WordDuoglyph) {
            if (self->showField) self->showField->Clear();
            self->gameObject().setActive(false);
            if (const minigames::EmojigameCtrl* board = minigames::EmojigameCtrl::single())
                self->setTappable(board->coinpanel.get(), true);
        }
    };
    // A time of zero or less closes within this call; otherwise the clean-up waits for the shrink
    // to finish.
    if (seconds <= 0) {
        transform().setLocalScale({0, 0, 0});
        done();
        return;
    }
    platform::Tweens::scale(gameObject(), 0.0f, seconds)->setEase(platform::Ease::OutQuad).onComplete(done);
}

// The back key counts only once a sequence has released the escape flag and no closing is under
// way, so holding or repeating it cannot lead on twice.
void SuccessPanel::update() {
    const GameCommon* shared = common();
    if (closing_ || !shared || !shared->escape) return;
    if (GameControl::backKeyDown()) leadOn();
}

// Reads the shared state without a test; update(), which calls it, has already made sure that it
// exists.
void SuccessPanel::leadOn() {
    // The back key does what the mode's Next does.
    if (common()->GameMode == GameCommon::Mode_WordDuoglyph) {
        // The method is looked up by its name at run time, so the compiler does not notice if that
        // name changes.
        if (minigames::EmojigameCtrl* board = minigames::EmojigameCtrl::single()) board->callMethod("NextLevel");
    } else if (GameControl* control = GameControl::instance()) {
        control->NextLevel();
    }
}

} // namespace picturegame
