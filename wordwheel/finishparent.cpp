/*
 * Runs the level-complete popup from its first title to the move to the next level. start picks
 * titles, caption and tree stage from levelCflag (a first completion) and pageFflag (a finished
 * chapter), then successator_ pops the parts in, plays the chapter bar and gift, and offers the
 * buttons. nextflag stays down until a button group has arrived and gates Next and the back key,
 * while left_ lets nextfunc act once. The video handlers each spend their button first, then
 * either pay at once when no ad controller exists or leave the request in ShareClass and start the
 * ad. Rewards of plain videos come back through a listener that is held while the popup is enabled
 * and dropped when Next is taken.
 */
#include "wordwheel/finishparent.hpp"
#include "wordwheel/LevelDictionaryPanel.hpp"

#include "core/CoinPanel.hpp"
#include "core/LanguageService.hpp"
#include "core/MySprite.hpp"
#include "core/NewCelue.hpp"
#include "core/PreLoading.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "services/LogView.hpp"
#include "wordwheel/Game2Control.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/WidgetSteps.hpp"
#include "wordwheel/jindu.hpp"
#include "wordwheel/suye.hpp"
#include "wordwheel/CrossGame.hpp"

#include <utility>

namespace wordwheel {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;
using platform::Tweens;

constexpr int kClickSound = 0;
constexpr int kLevelCompleteSound = 3;
// About 0.39, the opacity sucaction gives the black dim panel.
constexpr float kDimAlpha = 100.0f / 255.0f;
// Seconds counted from Pagegift. On an ordinary level the bar fills from 0.5 to 0.9 and the box
// squash starts at 1.1; at a chapter's end the fill runs from 1.2 to 1.6 and the squash starts at
// 1.8. Changing one value can make the two overlap.
constexpr float kFillDelay = 0.5f, kChapterFillDelay = 1.2f, kFillSeconds = 0.4f, kGiftAfterFill = 0.8f;
constexpr float kSquashStep = 0.2f, kBarFade = 0.3f, kCoinLabelWait = 1.2f, kCoinLabelFade = 1.0f, kCoinLabelRise = 30;
constexpr float kAfterOpenedBox = 2.1f, kAfterClosedBox = 0.6f, kGiftFlightAfter = 0.3f;
constexpr float kGrowthBack = 2.6f;
constexpr float kAttentionScale = 1.08f, kAttentionSeconds = 0.5f;
constexpr int kDoubleExtraCoins = 5;
constexpr int kDoubleStartType = 3, kHintOffStartType = 2;
const platform::Vec2 kDefinitionsPlace{60, -60};
constexpr const char* kCrossLevelTimeKey = "NewSkipTimeLevelRecordCross";

std::string localised(const char* key) { return core::LanguageService::Instance().GetStringByKey(key, key); }

std::string chapterLine(int done, int size) { return localised("Chapter") + " " + std::to_string(done) + " / " + std::to_string(size); }

bool shownNow(const platform::Ref<GameObject>& object) { return object && object->activeSelf(); }

void setSprite(const platform::Ref<platform::Image>& image, const platform::SpriteRef& sprite) {
    // An empty sprite leaves the current picture alone, so a missing resource or a short sprite
    // list does not blank the image.
    if (platform::Image* i = image.get(); i && sprite) i->setSprite(sprite);
}

const platform::SpriteRef& spriteAt(const std::vector<platform::SpriteRef>& sprites, std::size_t n) {
    // Static, because the function returns a reference that must outlive the call when n is past
    // the end.
    static const platform::SpriteRef none;
    return n < sprites.size() ? sprites[n] : none;
}

/// Pops an object to scale 1, out-back, after a delay.
platform::TweenRef popIn(GameObject& object, float delay) {
    platform::TweenRef pop = Tweens::scale(object, 1.0f, finishparent::kPopSeconds);
    pop->setDelay(delay).setEase(platform::Ease::OutBack);
    return pop;
}

/// The gift box: the chapter panel's child "box".
GameObject* boxOf(const platform::Ref<GameObject>& panel) { return panel ? panel->findChild("box") : nullptr; }

/// The board's coin counter finishes its flights at once.
void landCoins() {
    if (core::scjinbi* counter = core::scjinbi::single().get()) counter->AddFast();
}

} // namespace

void finishparent::bind(platform::TypeBuilder<finishparent>& b) {
    b.field("tongguanlizi", &finishparent::tongguanlizi)
        .field("Treeimage", &finishparent::Treeimage)
        .field("suyenumText", &finishparent::suyenumText)
        .field("successlizi", &finishparent::successlizi)
        .field("successlizi1", &finishparent::successlizi1)
        .field("nextbtn", &finishparent::nextbtn)
        .field("nextbtnAndRewardbtn", &finishparent::nextbtnAndRewardbtn)
        .field("VedioBtn", &finishparent::VedioBtn)
        .field("doubleCoinPos", &finishparent::doubleCoinPos)
        .field("nextbtnAndHintOffbtn", &finishparent::nextbtnAndHintOffbtn)
        .field("HintOffVedioBtn", &finishparent::HintOffVedioBtn)
        .field("nextT", &finishparent::nextT)
        .field("AgainText", &finishparent::AgainText)
        .field("titlebj", &finishparent::titlebj)
        .field("titlebjSpr", &finishparent::titlebjSpr)
        .field("title", &finishparent::title)
        .field("chapterText", &finishparent::chapterText)
        .field("chapterPanl", &finishparent::chapterPanl)
        .field("jinduim", &finishparent::jinduim)
        .field("jinduspr", &finishparent::jinduspr)
        .field("jinduBar", &finishparent::jinduBar)
        .field("GropuAdd", &finishparent::GropuAdd)
        .field("heziAnim", &finishparent::heziAnim)
        .field("Newcoin", &finishparent::Newcoin)
        .field("FinishPs", &finishparent::FinishPs)
        .field("DownFinishPs", &finishparent::DownFinishPs)
        .field("LevelDictionaryButton", &finishparent::LevelDictionaryButton)
        .method("next", &finishparent::next)
        .method("nextfunc", &finishparent::nextfunc)
        .method("watchDoubleBonusVideo", &finishparent::watchDoubleBonusVideo)
        .method("watchHintOffVideo", &finishparent::watchHintOffVideo)
        .method("WatchVideo", &finishparent::WatchVideo)
        .method("ShowFinishDictinaryList", &finishparent::ShowFinishDictinaryList)
        .method("ShowDownFinishPs", &finishparent::ShowDownFinishPs)
        .method("stopDownFinishPs", &finishparent::stopDownFinishPs)
        .method("luckopen", &finishparent::luckopen);
}

void finishparent::Open() {
    CreatPopupForName(kTemplate, 0, true);
    // Both games' level clocks restart, the stored values as well as the copies in memory, so that
    // neither carries the finished level's time into the next one.
    Prefs::setInt(Game2Control::kLevelTimeKey, 0);
    Prefs::setInt(kCrossLevelTimeKey, 0);
    Game2Control::LevelTime = 0;
    CrossGame::LevelTime = 0;
}

// ---- life ----

void finishparent::onEnable() {
    nowPopup(this);
    listen_();
}

void finishparent::onDisable() {
    // Enabling the popup again registers it anew, so listening follows the enabled state and not
    // the object's lifetime.
    stopListening_();
    // A plain video still running when the popup goes pays nothing later.
    plainVideoPending_ = false;
    core::tanchuang::onDisable();
}

void finishparent::onDestroy() {
    stopListening_();
    // Another popup may have taken Instance by now, so only this popup's own entry is cleared.
    if (Instance.get() == this) Instance = nullptr;
}

void finishparent::start() {
    Instance = this;
    if (Prefs::hasKey(ShareClass::EWKEY())) Prefs::deleteKey(ShareClass::EWKEY());
    isMoreVideoTestUser = true;
    // sucaction may lower pageFflag and sets suyadd, and the routine reads both, so it has to run
    // first.
    sucaction();
    startRoutine(successator_());
    if (Prefs::hasKey(ShareClass::HASOPENCROSS())) seam::StasticsReporter_PassModeReport(ShareClass::isCrossGame ? 1 : 0);
}

// ---- titles and leaves ----

void finishparent::initNum() { suyadd = suye::leavesOf(ShareClass::guan); }

void finishparent::sucaction() {
    services::LogView::LogMsg("tong guan : " + std::to_string(ShareClass::guan));
    // The last level of a language gives no chapter gift.
    if (ShareClass::guan + 1 == ShareClass::Guannum()) pageFflag = false;
    // Must come before successator_ shows the leaf count, which prints suyadd.
    initNum();
    if (GameObject* dim = ShareClass::zhepanl())
        if (platform::Image* image = dim->getComponent<platform::Image>()) image->setColor({0, 0, 0, kDimAlpha});
    const std::string language = std::to_string(ShareClass::languenow);
    const bool chapter = levelCflag && pageFflag;
    setSprite(title, core::MySprite::GetLanguesprite((chapter ? "game-finishtitle1-" : "game-finishtitle0-") + language));
    if (chapter) setSprite(titlebj, spriteAt(titlebjSpr, 1));
    label(nextT, localised(chapter ? "Chapter" : "Next"));
    // Runs after nextT has its text, because the caption is read back from that label.
    showCaption_();
    // The tree shows the stage it had before this level; a new stage comes with the growth.
    const int finished = Prefs::getInt(ShareClass::FINISHNUM());
    // With 12 levels finished and this one among them, the stage is taken from the leaves for 11;
    // a replay uses the full 12.
    setSprite(Treeimage, suye::stageSprite(suye::stageOf(suye::leavesFor(levelCflag ? finished - 1 : finished))));
}

void finishparent::showCaption_() {
    const std::string caption = nextT ? nextT->text() : localised("Next");
    // The three groups each hold their own Next button, and which one will appear is not decided
    // yet, so all of them get the caption. A group without the expected children is passed over.
    for (const platform::Ref<GameObject>* group : {&nextbtn, &nextbtnAndRewardbtn, &nextbtnAndHintOffbtn}) {
        GameObject* button = *group ? (*group)->findChild("Next") : nullptr;
        GameObject* text = button ? button->findChild("Label") : nullptr;
        if (platform::Text* shownText = text ? text->getComponent<platform::Text>() : nullptr) shownText->setText(caption);
    }
}

// ---- the appear sequence ----

platform::Routine finishparent::successator_() {
    services::LogView::LogMsg("successator");
    // Nothing is shown and nextflag is still down during this wait, so Next and the back key do
    // nothing yet.
    co_await platform::waitSeconds(kFirstWait);
    if (ShareClass::languenow == 0) showDefinitionsButton_(true);
    seam::playsound(kLevelCompleteSound);
    if (platform::Image* back = titlebj.get()) {
        // The popup can be gone before the tween ends, so the callback holds a reference it can
        // test instead of a bare this.
        const platform::Ref<finishparent> self(this);
        popIn(back->gameObject(), 0)->onComplete([self] {
            if (!self) return;
            show(self->FinishPs, true);
            show(self->DownFinishPs, true);
        });
    }
    if (platform::Image* tree = Treeimage.get(); tree && tree->gameObject().parent()) popIn(*tree->gameObject().parent(), 0);
    // Only a first completion earns leaves and moves the chapter bar; a replay fades in AgainText
    // instead.
    if (levelCflag) {
        if (platform::Text* leaves = suyenumText.get()) {
            leaves->setText("+" + std::to_string(suyadd));
            if (GameObject* group = leaves->gameObject().parent()) popIn(*group, 0);
        }
        co_await platform::waitSeconds(kPopSeconds);
        // Has to run before the buttons are offered: it sets lastPageGetcoins, which the double
        // video pays out after a finished chapter.
        Pagegift();
    } else if (platform::Text* again = AgainText.get()) {
        Tweens::fade(*again, 1.0f, kPopSeconds)->setDelay(kPopSeconds);
    }
    offerButtons_();
    growTree_();
}

void finishparent::offerButtons_() {
    // Without an ad controller the offer still stands, because the handlers then pay directly;
    // with one, a video must be ready now.
    const bool video = !seam::AD_exists() || seam::AD_Hascash(false);
    // Replays and levels without a video get the plain Next group. pageFflag only changes how long
    // it waits, to leave time for the gift.
    if (!levelCflag || !video || !isMoreVideoTestUser) {
        popButtons_(nextbtn.get(), pageFflag ? kButtonsAfterChapter : kButtonsAfterPass, nullptr);
        return;
    }
    if (pageFflag) {
        popButtons_(nextbtnAndRewardbtn.get(), kButtonsAfterChapter, nullptr);
        return;
    }
    // The offer alternates level by level for the whole run.
    levelVidoeType = ShareClass::LevelVedioTypejishu % 2;
    // Counts only the offers made here: replays, chapter ends and levels without a video return
    // earlier and do not use up a turn. Counts 0, 1, 2 give types 0, 1, 0.
    ShareClass::LevelVedioTypejishu += 1;
    if (levelVidoeType == kDoubleVideo) popButtons_(nextbtnAndRewardbtn.get(), kButtonsAfterOffer, VedioBtn);
    else popButtons_(nextbtnAndHintOffbtn.get(), kButtonsAfterOffer, HintOffVedioBtn);
}

// Pops a button group in and only then opens the popup to input. The attention button, if given,
// starts to pulse at the same moment; chapter ends and plain groups pass null and have no pulse.
void finishparent::popButtons_(GameObject* group, float delay, const platform::Ref<platform::Button>& attention) {
    const platform::Ref<finishparent> self(this);
    const auto ready = [self, attention] {
        if (!self) return;
        self->nextflag = true;
        GameObject* button = objectOf(attention);
        // The button may have been spent while the group was still popping in, and a spent one
        // must not start pulsing.
        if (!button || !attention->interactable()) return;
        platform::TweenRef beat = Tweens::scale(*button, kAttentionScale, kAttentionSeconds);
        // Endless: it runs between scale 1 and 1.08 until spend_ kills it.
        beat->setLoops(-1, platform::LoopType::Yoyo).setEase(platform::Ease::InOutSine);
        self->attention_.push_back(beat);
    };
    // nextflag must still be raised when the group is missing, or the player could not leave by
    // Next or the back key.
    if (!group) {
        platform::Log::warning("finishparent: the template lacks a button group; Next works at once");
        ready();
        return;
    }
    popIn(*group, delay)->onComplete(ready);
}

void finishparent::growTree_() {
    // A replay never grows the tree: only a first completion raises the finished count.
    growc = levelCflag && suye::levelFinished();
    // growc also decides later whether ShowDownFinishPs and stopDownFinishPs touch tongguanlizi,
    // so the plain effect and the growth effects are kept apart.
    if (!growc) {
        show(tongguanlizi, true);
        return;
    }
    Hidezhuan(true, 0, false);
    setSprite(Treeimage, suye::Growsprite());
    show(successlizi, true);
    show(successlizi1, true);
    Hidezhuan(false, kGrowthBack, false);
    if (jindu* bar = jindu::single.get()) bar->added();
}

// ---- the chapter and its gift ----

float finishparent::Pagegift() {
    // The success step has moved `Pack` on when the level ended its chapter; the bar shows the
    // chapter just played (also after the language's last level, which gives no gift).
    const int chapter = ReadChapter::packFinish(ShareClass::guan) ? ShareClass::Pack - 1 : ShareClass::Pack;
    const auto [done, size] = ReadChapter::packProgress(chapter);
    // The bar starts one level short so that this level is seen being added: with done 5 and size
    // 20 it shows "4 / 20" at 0.2, then fills to 0.25 and reads "5 / 20". The size test avoids
    // dividing by zero.
    label(chapterText, chapterLine(done - 1, size));
    if (platform::Image* bar = jinduim.get()) bar->setFillAmount(size > 0 ? float(done - 1) / float(size) : 0.0f);
    if (GameObject* panel = chapterPanl.get()) Tweens::scale(*panel, 1.0f, kPopSeconds);
    float delay = kFillDelay;
    if (pageFflag) {
        Pagefinish(kPopSeconds);
        delay = kChapterFillDelay;
    }
    fillChapterBar_(delay, done, size);
    // Without a strategy the amount already held in lastPageGetcoins is kept and used for the
    // gift.
    if (core::NewCelue* strategy = core::NewCelue::single) lastPageGetcoins = strategy->GetPackageReward();
    else platform::Log::warning("finishparent: no strategy; the chapter gift is " + std::to_string(lastPageGetcoins) + " coins");
    // An ordinary level passes 0.5 + 0.8 = 1.3 and gets 1.9 back. A finished chapter passes 1.2 +
    // 0.8 = 2.0 and gets 4.1, so its coins start flying at 4.4, while their label is still rising.
    const float time = giftbox(pageFflag, delay + kGiftAfterFill);
    // Stored now, flown when the box has opened: Next or a quit before the flight keeps the coins.
    if (pageFflag) core::scjinbi::scatterGain(lastPageGetcoins, Newcoin.get(), time + kGiftFlightAfter);
    return time;
}

void finishparent::fillChapterBar_(float delay, int done, int size) {
    platform::Image* bar = jinduim.get();
    if (!bar) return;
    const platform::Ref<finishparent> self(this);
    platform::TweenRef fill = Tweens::fillAmount(*bar, size > 0 ? float(done) / float(size) : 0.0f, kFillSeconds);
    fill->setDelay(delay);
    // The fill tween waits for the same delay, so a separate call swaps in the second bar sprite
    // just as the movement starts; the completion handler swaps the first one back.
    Tweens::delayedCall(delay, [self] {
        if (self) setSprite(self->jinduim, spriteAt(self->jinduspr, 1));
    });
    fill->onComplete([self, done, size] {
        if (!self) return;
        setSprite(self->jinduim, spriteAt(self->jinduspr, 0));
        label(self->chapterText, chapterLine(done, size));
    });
}

// Squashes the box in three steps around the given time and, for a finished chapter, fades the bar
// away and opens the box. It returns when the show counts as over, reckoned from fixed allowances
// and not from the sequence, so new steps call for new allowances.
float finishparent::giftbox(bool completed, float time) {
    GameObject* box = boxOf(chapterPanl);
    if (box) {
        platform::SequenceRef squash = Tweens::sequence();
        // Starts one step early so that the first squash ends at the given time; the lower bound
        // keeps a small time from giving a negative wait.
        squash->appendInterval(std::max(time - kSquashStep, 0.0f));
        for (float y : {0.85f, 0.76f, 0.8f}) squash->append(Tweens::scaleY(*box, y, kSquashStep));
        if (completed) {
            squash->append(fadeGroup(jinduBar.get(), 0, kBarFade));
            // Joined, so the bar and GropuAdd fade together; the box opens only after both. For a
            // chapter that is 1.8 + 0.6 + 0.3 = 2.7 seconds in.
            squash->join(fadeGroup(GropuAdd.get(), 0, kBarFade));
            const platform::Ref<finishparent> self(this);
            squash->appendCallback([self] {
                if (self) self->openBox_();
            });
        }
    } else if (completed) {
        platform::Log::warning("finishparent: the chapter panel has no \"box\"; the gift shows without it");
        openBox_();
    }
    return time + (completed ? kAfterOpenedBox : kAfterClosedBox);
}

// Swaps the closed box for its opening animation and brings up the coin amount. It only shows the
// gift: Pagegift has already stored the coins, so a missing Newcoin costs the player nothing.
void finishparent::openBox_() {
    if (GameObject* box = boxOf(chapterPanl)) box->setActive(false);
    show(heziAnim, true);
    GameObject* coins = Newcoin.get();
    if (!coins) return;
    if (GameObject* text = coins->findChild("Text"))
        if (platform::Text* amount = text->getComponent<platform::Text>()) amount->setText("+" + std::to_string(lastPageGetcoins));
    coins->setActive(true);
    setGroupAlpha(coins, 0);
    const float startY = coins->transform().anchoredPosition().y;
    platform::CanvasGroup* group = groupOf(coins);
    const platform::Ref<GameObject> held(coins);
    platform::TweenRef rise = fadeGroup(coins, 1, kCoinLabelFade);
    rise->setDelay(kCoinLabelWait).onUpdate([held, group, startY] {
        if (!held) return;
        const platform::Vec2 at = held->transform().anchoredPosition();
        // The height follows the label's own opacity, so one tween drives both: at alpha 0.5 it
        // stands 15 above its start, at 1 the full 30. x is read anew each time and left as it is.
        held->transform().setAnchoredPosition({at.x, startY + kCoinLabelRise * group->alpha()});
    });
}

void finishparent::Hidezhuan(bool, float, bool) {}

void finishparent::Pagefinish(float) {}

// ---- leaving ----

void finishparent::next() {
    // nextflag drops taps made before the buttons have arrived, and left_ drops those made after
    // the popup has begun to leave.
    if (!nextflag || left_) return;
    // Listening ends before the popup does, so a late plain-video reward no longer reaches it.
    stopListening_();
    seam::playsound(kClickSound);
    showDefinitionsButton_(false);
    seam::StasticsReporter_ReportNewRewardVideoEntryLevelPassReport(0);
    nextfunc();
}

void finishparent::tyback() {
    if (nextflag) next();
}

void finishparent::nextfunc() {
    // A second call (a delayed Next, the ad controller's close, a tap, the back key) would move a
    // replayed level on twice.
    if (std::exchange(left_, true)) {
        platform::Log::info("finishparent: already leaving; nothing more happens");
        return;
    }
    // Moves on only while the current level lies below the finished count: with 10 finished, level
    // 4 becomes 5, while level 10 stays 10.
    if (ShareClass::guan < Prefs::getInt(ShareClass::FINISHNUM())) ShareClass::guan += 1;
    landCoins();
    show(FinishPs, false);
    show(DownFinishPs, false);
    show(tongguanlizi, false);
    // Past the last level there is no board to go back to: with 100 levels, index 100 loads the
    // home scene, and the closing steps below are skipped.
    if (ShareClass::guan >= ShareClass::Guannum()) {
        core::PreLoading::instance()->loadScene(kHomeScene);
        return;
    }
    show(successlizi1, false);
    show(successlizi, false);
    backAction(gameObject(), 0);
}

void finishparent::callback() {
    // Hidden before the dim panel: the popup is destroyed only 1.25 s later, and a level solved
    // within that time shows the dim panel again, which would bring this popup back with it.
    gameObject().setActive(false);
    ShareClass::zhepanlset(false);
    // The board is cleared only after this popup and the dim panel are hidden.
    if (GameScene* board = GameScene::single.get()) board->sucClear();
    levelCflag = false;
    pageFflag = false;
}

// ---- the reward videos ----

void finishparent::spend_(const platform::Ref<platform::Button>& button) {
    taking(button, false);
    GameObject* object = objectOf(button);
    if (!object) return;
    // Stops the endless pulse. The scale is then set back to 1, since the beat may be cut anywhere
    // up to 1.08.
    Tweens::kill(object);
    object->transform().setLocalScale({1, 1, 1});
}

// Picks where the doubled coins fly from: doubleCoinPos for the ordinary double offer if the
// template has it, otherwise the chapter gift's coin label.
GameObject* finishparent::doubleCoinStart_() {
    return levelVidoeType == kDoubleVideo && doubleCoinPos ? doubleCoinPos.get() : Newcoin.get();
}

// The callers have spent their button before asking, so a false answer ends that offer for this
// popup; the player can still use Next.
bool finishparent::prepareVideo_(const char* what) {
    if (seam::AD_Hascash(false)) {
        ShareClass::resetRewardVideoType();
        return true;
    }
    platform::Log::info(std::string("finishparent: no rewarded video ready; the ") + what + " is not offered again");
    return false;
}

void finishparent::watchDoubleBonusVideo() {
    seam::playsound(kClickSound);
    // One video a button: the first tap spends it.
    if (std::exchange(doubleAsked_, true)) return;
    spend_(VedioBtn);
    // Doubles what the level gave: the chapter gift after a finished chapter, otherwise freecoin
    // plus 5, so a freecoin of 10 makes 15.
    ShareClass::DoubleBonusCoins = pageFflag ? lastPageGetcoins : core::chelue::freecoin + kDoubleExtraCoins;
    if (!seam::AD_exists()) {
        platform::Log::info("finishparent: no letter-wheel ad controller; the development host pays the double at once");
        core::scjinbi::scatterGain(ShareClass::DoubleBonusCoins, doubleCoinStart_(), 0);
        // Leaves through next and not nextfunc, so if the player has already gone on by hand the
        // delayed call finds left_ set and does nothing.
        invoke("next", kNextAfterDouble);
        return;
    }
    if (!prepareVideo_("double")) return;
    ShareClass::jiliADStartType = kDoubleStartType;
    // From here to AD_jili the request is written into ShareClass: type, amount, start point and
    // the wish to close this popup. It must be complete before the ad starts, because this method
    // does nothing after that call.
    landCoins();
    ShareClass::RewardType = core::RewardType::Level;
    ShareClass::coinTrans = doubleCoinStart_();
    ShareClass::weakLevelCoinCloseFinishPanel = true;
    seam::StasticsReporter_reportVideo(0);
    seam::AD_jili();
}

void finishparent::watchHintOffVideo() {
    seam::playsound(kClickSound);
    if (std::exchange(hintOffAsked_, true)) return;
    spend_(HintOffVedioBtn);
    if (!seam::AD_exists()) {
        platform::Log::info("finishparent: no letter-wheel ad controller; the development host grants the hint discount at once");
        landCoins();
        Prefs::setInt(kHintOffKey, 1);
        // Goes straight to nextfunc, so nextflag is not consulted; left_ still guards against
        // leaving twice.
        nextfunc();
        return;
    }
    if (!prepareVideo_("hint discount")) return;
    ShareClass::jiliADStartType = kHintOffStartType;
    ShareClass::RewardType = core::RewardType::Hint;
    seam::StasticsReporter_reportVideo(0);
    seam::AD_jili();
}

// Spends both offer buttons, since one plain video takes the place of either offer. Without the ad
// facade the coins are paid even when no gift box is on show; they then have no start point.
void finishparent::WatchVideo() {
    ShareClass::jiliADStartType = kDoubleStartType;
    ShareClass::resetRewardVideoType();
    spend_(VedioBtn);
    spend_(HintOffVedioBtn);
    if (!seam::AdManager_exists()) {
        GameObject* from = shownNow(heziAnim) ? heziAnim.get() : boxOf(chapterPanl);
        platform::Log::info("finishparent: no ad facade; the development host pays the plain video at once");
        core::scjinbi::scatterGain(kPlainVideoCoins, from && from->activeSelf() ? from : nullptr, 0);
        return;
    }
    // Raised before the request, so a reward delivered during the call itself is still recognised
    // as this popup's own.
    plainVideoPending_ = true;
    seam::AdManager_UserChoseToWatchAd(this);
}

void finishparent::watchVideoGet15Reward() {
    // Every screen's videos reach the listener: only the first reward of this popup's own request pays.
    if (!std::exchange(plainVideoPending_, false)) {
        platform::Log::info("finishparent: a rewarded video this popup did not ask for; nothing paid");
        return;
    }
    GameObject* box = boxOf(chapterPanl);
    // The opened box comes first, because openBox_ hides the closed one; before the opening only
    // the closed box can be on show.
    GameObject* from = shownNow(heziAnim) ? heziAnim.get() : box && box->activeSelf() ? box : nullptr;
    core::CoinPanel* panel = core::CoinPanel::single().get();
    // The pending mark is already used up here, so this request cannot pay later even if a box
    // appears.
    if (!from || !panel) {
        platform::Log::info("finishparent: no gift box or coin panel on show; the plain video pays nothing here");
        return;
    }
    panel->AddCoin(from, kPlainVideoCoins, nullptr, 0, true);
}

// A dismissal ends the request, so a reward reported after it is treated as one this popup did not
// ask for.
void finishparent::plainVideoDismissed_() { plainVideoPending_ = false; }

void finishparent::listen_() { seam::listenToRewardedVideo(this, &finishparent::watchVideoGet15Reward, &finishparent::plainVideoDismissed_); }

// next, onDisable and onDestroy all call this, so it can run several times for one popup.
void finishparent::stopListening_() { seam::stopListeningToRewardedVideo(this); }

// ---- definitions and effects ----

void finishparent::showDefinitionsButton_(bool shown) {
    GameObject* button = LevelDictionaryButton.get();
    if (!button) return;
    if (!shown) {
        button->setActive(false);
        return;
    }
    // Pins both anchors to the top left corner, so the place is 60 right of and 60 below it on any
    // screen size.
    button->transform().setAnchorMin({0, 1});
    button->transform().setAnchorMax({0, 1});
    button->transform().setAnchoredPosition(kDefinitionsPlace);
    button->setActive(true);
}

// Clears the popup's five effects away before the definitions open over it. ShowDownFinishPs later
// brings back only DownFinishPs and, when the tree did not grow, tongguanlizi; the others stay
// off.
void finishparent::ShowFinishDictinaryList() {
    seam::playsound(kClickSound);
    landCoins();
    showLizi = false;
    for (const platform::Ref<GameObject>* effect : {&tongguanlizi, &successlizi, &successlizi1, &FinishPs, &DownFinishPs})
        show(*effect, false);
    LevelDictionaryPanel::Open();
}

void finishparent::ShowDownFinishPs() {
    show(DownFinishPs, true);
    if (!growc) show(tongguanlizi, true);
    if (ShareClass::languenow == 0) showDefinitionsButton_(true);
}

void finishparent::stopDownFinishPs() {
    show(DownFinishPs, false);
    if (!growc) show(tongguanlizi, false);
}

void finishparent::luckopen() {
    // Before the buttons have arrived the growth effects are left to play.
    if (!nextflag) return;
    show(successlizi, false);
    show(successlizi1, false);
}

} // namespace wordwheel
