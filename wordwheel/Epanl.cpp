/*
 * Runs the bonus-word panel: it records which of the level's bonus words are found, lists them in
 * reused rows and pays out when a bonus stage is full. init loads the words and restores earlier
 * finds from Prefs, and containtype adds new ones. A plain collect or a finished video pays first,
 * then moves the stage on, then starts a chain of tweens that fades the used buttons, fills the
 * progress bar and offers a further reward if one waits. The chain is kept in t to t5 so that
 * onDisable can finish it early.
 */
#include "wordwheel/Epanl.hpp"

#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/GridLayoutGroup.hpp"
#include "wordwheel/BonusRewardManager.hpp"
#include "wordwheel/Etextps.hpp"
#include "wordwheel/GameMatch.hpp"
#include "wordwheel/WidgetSteps.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/TextLines.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace wordwheel {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;
using platform::Tweens;

constexpr int kClickSound = 0;
constexpr float kScaleSeconds = 0.3f;
constexpr float kCollectWait = 0.8f, kFadeSeconds = 1.0f, kBarSeconds = 1.0f, kFullBarHold = 0.5f;
constexpr float kReferenceWidth = 1080, kWordAreaMargin = 144, kWordAreaHeight = 337, kRowHeight = 60, kRowMargin = 48;
constexpr int kColumns = 3;
const platform::Vec2 kBodyPosition{90, 360}, kBodyPositionWithoutAds{90, 330};
const platform::Vec2 kTitlePosition{0, -75}, kTitle1Position{0, -340}, kWordAreaPosition{0, -150};
constexpr const char* kPurchaseTierKey = "hsales";

bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    // The comma is also what restoreFound_ splits on, so the two must change together.
    for (const std::string& word : words) text += (text.empty() ? "" : ",") + word;
    return text;
}

std::string plus(int coins) { return "+ " + std::to_string(coins); }

// Doubled in 64 bits and capped at the largest int, so 1,500,000,000 gives 2,147,483,647 and does
// not overflow.
int doubled(int coins) { return int(std::min<std::int64_t>(2 * std::int64_t(coins), std::numeric_limits<int>::max())); }

/// The board canvas's width, the design width until the canvas has been measured.
float canvasWidth() { return GameMatch::canvasSize.x > 0 ? GameMatch::canvasSize.x : kReferenceWidth; }

std::string progressText(int shown, int goal) { return std::to_string(shown) + " / " + std::to_string(goal); }

/// The share of the stage being filled that is found.
float stageShare() { return float(BonusRewardManager::currentjindu()) / float(BonusRewardManager::currentGoal()); }

} // namespace

void Epanl::bind(platform::TypeBuilder<Epanl>& b) {
    b.field("valuePanl", &Epanl::valuePanl)
        .field("Gridtran", &Epanl::Gridtran)
        .field("Etextp", &Epanl::Etextp)
        .field("Ewordnum", &Epanl::Ewordnum)
        .field("ebtn", &Epanl::ebtn)
        .field("dijbtn", &Epanl::dijbtn)
        .field("rect", &Epanl::rect)
        .field("title", &Epanl::title)
        .field("title1", &Epanl::title1)
        .field("jinDuObj", &Epanl::jinDuObj)
        .field("coinPos", &Epanl::coinPos)
        .field("collectBounsBtn", &Epanl::collectBounsBtn)
        .field("cointextJindu", &Epanl::cointextJindu)
        .field("cointextButton", &Epanl::cointextButton)
        .field("jinduBar", &Epanl::jinduBar)
        .field("spelizi", &Epanl::spelizi)
        .field("tasklizi", &Epanl::tasklizi)
        .field("ADlizi", &Epanl::ADlizi)
        .field("BounsjinduText", &Epanl::BounsjinduText)
        .field("rewardcoinPos", &Epanl::rewardcoinPos)
        .field("VideocoinPos", &Epanl::VideocoinPos)
        .field("rewardAndVideoGroup", &Epanl::rewardAndVideoGroup)
        .field("VideocollectBounsBtn", &Epanl::VideocollectBounsBtn)
        .field("VideoRewardcointext", &Epanl::VideoRewardcointext)
        .field("VideoBtn", &Epanl::VideoBtn)
        .field("Videocointext", &Epanl::Videocointext)
        .method("init", &Epanl::init)
        .method("yanchiset", &Epanl::yanchiset)
        .method("clear", &Epanl::clear)
        .method("dianji", &Epanl::dianji)
        .method("CollectBounsReward", &Epanl::CollectBounsReward)
        .method("RewardCollectBounsReward", &Epanl::RewardCollectBounsReward)
        .method("RewardVideoCollect", &Epanl::RewardVideoCollect);
}

// ---- life ----

void Epanl::awake() {
    // A panel of the scene: closing only hides it.
    clearflag = false;
}

void Epanl::onDestroy() { stopListening_(); }

void Epanl::onEnable() {
    nowPopup(this);
    // On unless the stored value is exactly 0; a missing key counts as on. It is set first because
    // listen_ and showRewardState_ both read it.
    isMoreVideoTestUser = !(Prefs::hasKey(kVideoEntryTestKey) && Prefs::getInt(kVideoEntryTestKey) == 0);
    listen_();
    showParticles_(false);
    layout_();
    showRewardState_();
}

void Epanl::update() {
    // These particles may be switched on while the panel is open, so they are tested on each
    // update. The search keeps them from being remembered twice.
    if (GameObject* sparkles = ADlizi.get(); sparkles && sparkles->activeSelf()) {
        sparkles->setActive(false);
        if (std::find(hiddenParticles_.begin(), hiddenParticles_.end(), ADlizi) == hiddenParticles_.end())
            hiddenParticles_.push_back(ADlizi);
    }
}

void Epanl::onDisable() {
    stopListening_();
    // A video still running when the panel goes pays nothing later: its request dies with it.
    videoPending_ = false;
    core::tanchuang::onDisable();
    // Routines stop before the tweens are finished. The loop below goes over the addresses of the
    // members, not the tweens they hold now, so a t2 created by completing t is found when its
    // turn comes.
    stopAllRoutines();
    // The collect steps jump to their end, each starting the next, so the panel opens again in
    // the state the collect would have left.
    for (platform::TweenRef* step : {&t, &t2, &t3, &t4, &t5})
        if (platform::Tween* tween = step->get(); tween && tween->isActive()) tween->complete();
    showParticles_(true);
}

void Epanl::showParticles_(bool shown) {
    if (shown) {
        for (const platform::Ref<GameObject>& hidden : hiddenParticles_) show(hidden, true);
        hiddenParticles_.clear();
        return;
    }
    for (const platform::Ref<GameObject>* sparkles : {&spelizi, &tasklizi, &ADlizi}) {
        GameObject* object = sparkles->get();
        // Only particles that were showing are remembered, so closing the panel does not switch on
        // any that were already off.
        if (!object || !object->activeSelf()) continue;
        object->setActive(false);
        hiddenParticles_.push_back(*sparkles);
    }
}

// ---- the level's words ----

void Epanl::init() {
    // Everything is emptied before the newest-level test, so on an older level Ew stays empty and
    // containtype answers kNotBonus for any word.
    Ewnum = 0;
    Etextps::total = 0;
    hideRows_();
    Ew.clear();
    EwF.clear();
    // Bonus words exist only on the newest level.
    if (ShareClass::guan != Prefs::getInt(ShareClass::FINISHNUM())) {
        show(ebtn, false);
        return;
    }
    show(ebtn, true);
    readLevelWords_();
    showLabels_();
    layout_();
}

void Epanl::readLevelWords_() {
    if (!ReadPuzzle::moreW || ReadPuzzle::moreW->empty()) {
        // Found words kept from another level would count for this one.
        if (Prefs::hasKey(ShareClass::EWKEY())) Prefs::deleteKey(ShareClass::EWKEY());
        return;
    }
    // The pieces are views into the text of moreW; assigning them to Ew copies them, so Ew does
    // not depend on that text afterwards.
    const std::vector<std::string_view> words = textPieces(*ReadPuzzle::moreW, ';');
    Ew.assign(words.begin(), words.end());
    restoreFound_();
}

void Epanl::restoreFound_() {
    if (!Prefs::hasKey(ShareClass::EWKEY())) return;
    const std::string stored = Prefs::getString(ShareClass::EWKEY());
    // Keeps only this level's words, each once: with level words cat and dog, a stored
    // "cat,cow,cat" restores cat alone, and the store is rewritten as "cat".
    for (std::string_view piece : textPieces(stored, ',')) {
        const std::string word(piece);
        if (contains(Ew, word) && !contains(EwF, word)) EwF.push_back(word);
    }
    if (joined(EwF) != stored)
        platform::Log::warning("Epanl: stored bonus words \"" + stored + "\" are not all this level's; kept \"" + joined(EwF) + "\"");
    if (EwF.empty()) Prefs::deleteKey(ShareClass::EWKEY());
    else if (joined(EwF) != stored) Prefs::setString(ShareClass::EWKEY(), joined(EwF));
    // Set from the list as a whole, because addT adds a row but does not count the word.
    Ewnum = int(EwF.size());
    for (const std::string& word : EwF) addT(word);
}

// Only a new bonus word changes anything; the other two answers leave the rows, the count and the
// store as they were.
int Epanl::containtype(const std::string& word) {
    if (!contains(Ew, word)) return kNotBonus;
    if (contains(EwF, word)) return kFoundBefore;
    ystr = word;
    addT(word);
    EwF.push_back(word);
    ++Ewnum;
    // The whole list is written at each find, so nothing is lost if the level is left before it
    // ends.
    Prefs::setString(ShareClass::EWKEY(), joined(EwF));
    return kNewBonus;
}

std::string Epanl::BounsTest() const {
    // Goes in the level's own order and gives the first word not yet found, or an empty string
    // when none is left.
    for (const std::string& word : Ew)
        if (!contains(EwF, word)) return word;
    return {};
}

// ---- rows ----

void Epanl::addT(const std::string& word) {
    // Drops rows that were destroyed while they waited for reuse, so the front entry taken below
    // is a live one.
    std::erase_if(yubei, [](const platform::Ref<Etextps>& row) { return !row; });
    Etextps* row = nullptr;
    if (!yubei.empty()) {
        row = yubei.front().get();
        yubei.erase(yubei.begin());
        row->gameObject().setActive(true);
    } else if (GameObject* made = Etextp ? platform::instantiate(*Etextp, Gridtran.get()) : nullptr) {
        made->transform().setLocalScale({1, 1, 1});
        row = made->getComponent<Etextps>();
        // A template without an Etextps cannot show a word, so the copy is removed at once and
        // leaves no blank cell in the grid.
        if (!row) platform::destroyImmediate(made);
    }
    if (!row) {
        platform::Log::warning("Epanl on " + gameObject().name() + ": no row template with an Etextps; \"" + word + "\" is not listed");
        return;
    }
    row->setValue(word);
    // A reused row still has its old place among the siblings; moving it last keeps the list in
    // the order the words were added.
    row->gameObject().setAsLastSibling();
    dangq.emplace_back(row);
    // Counts the rows listed, not Ewnum, so a word whose row could not be made is left out of the
    // label.
    label(Ewordnum, std::to_string(dangq.size()));
}

void Epanl::yanchiset() { addT(ystr); }

void Epanl::hideRows_() {
    for (const platform::Ref<Etextps>& row : dangq) {
        if (!row) continue;
        row->gameObject().setActive(false);
        // Hidden rows go to the spare list that addT draws from, so the next level reuses them
        // before making new ones.
        yubei.push_back(row);
    }
    dangq.clear();
    label(Ewordnum, "");
}

void Epanl::clear() {
    hideRows_();
    // init sets the total back to 0, and as long as it is 0 the stored words survive a clear.
    if (Etextps::total > 0 && Prefs::hasKey(ShareClass::EWKEY())) Prefs::deleteKey(ShareClass::EWKEY());
}

// ---- showing ----

void Epanl::layout_() {
    if (GameObject* grid = Gridtran.get()) grid->transform().setAnchoredPosition({0, 0});
    if (GameObject* body = valuePanl.get())
        body->transform().setAnchoredPosition(Prefs::getInt(kPurchaseTierKey) >= 1 ? kBodyPositionWithoutAds : kBodyPosition);
    GameObject* area = rect.get();
    if (!area) return;
    // The width is capped at 1080, where the area becomes 1080 - 144 = 936 and each cell (936 -
    // 48) / 3 = 296 wide. A 720 canvas scales the margin to 96, giving 624 and cells of 192.
    const float w = std::min(canvasWidth(), kReferenceWidth);
    area->transform().setSize({w - w * kWordAreaMargin / kReferenceWidth, kWordAreaHeight});
    if (!ShareClass::isDayGame && title && title1) {
        title->transform().setAnchoredPosition(kTitlePosition);
        title1->transform().setAnchoredPosition(kTitle1Position);
        area->transform().setAnchoredPosition(kWordAreaPosition);
    }
    // Must come after setSize, because the cell width is worked out from the area's new size.
    if (platform::GridLayoutGroup* grid = Gridtran ? Gridtran->getComponent<platform::GridLayoutGroup>() : nullptr)
        grid->setCellSize({(area->transform().size().x - kRowMargin) / kColumns, kRowHeight});
}

void Epanl::showLabels_() {
    label(cointextJindu, std::to_string(BonusRewardManager::GetCurrentBonusReward()));
    label(cointextButton, plus(BonusRewardManager::EnableRewordCoinNum()));
}

void Epanl::dianji(int open) {
    if (platform::Input::touchCount() > 1) return;
    // Tested before the panel is activated, so the click is heard when a hidden panel opens and
    // not when it closes.
    if (!gameObject().activeSelf()) seam::playsound(kClickSound);
    GameObject* body = valuePanl.get();
    // Ends a scale still under way before starting another; otherwise the hide at the end of a
    // close could strike a panel that was opened again.
    if (body) Tweens::complete(body);
    if (open != 0) {
        gameObject().setActive(true);
        if (body) Tweens::scale(*body, 1.0f, kScaleSeconds)->setEase(platform::Ease::OutBack);
        if (GameObject* visual = dijbtn.get()) visual->setParent(&gameObject(), true);
    } else {
        // The button's visual goes back under ebtn before the panel is hidden, or it would
        // disappear along with it.
        if (GameObject* visual = dijbtn.get(); visual && ebtn) visual->setParent(ebtn.get(), true);
        // The panel may be destroyed while it shrinks, so the callback holds a Ref and tests it.
        const platform::Ref<GameObject> panel(&gameObject());
        if (body)
            Tweens::scale(*body, 0.0f, kScaleSeconds)->onComplete([panel] {
                if (panel) panel->setActive(false);
            });
        else
            gameObject().setActive(false);
    }
    // Changes at once, without waiting for the closing scale to end.
    ShareClass::Epanlf = open != 0;
}

void Epanl::tyback() {
    if (core::scjinbi* counter = core::scjinbi::single().get()) counter->AddFast();
    dianji(0);
}

void Epanl::showRewardState_() {
    GameObject* plain = objectOf(collectBounsBtn);
    if (!jinDuObj || !plain || ShareClass::isDayGame) {
        show(jinDuObj, false);
        if (plain) plain->setActive(false);
        return;
    }
    // An earlier collect may have faded these to 0, and making them active again would not bring
    // the alpha back.
    setGroupAlpha(plain, 1);
    setGroupAlpha(jinDuObj.get(), 1);
    isCollectCoins = BonusRewardManager::isLastStage();
    if (isCollectCoins) showWaitingReward_();
    else showProgress_();
}

void Epanl::showWaitingReward_() {
    const int coins = BonusRewardManager::EnableRewordCoinNum();
    label(cointextJindu, std::to_string(coins));
    label(cointextButton, plus(coins));
    // The plain and doubled buttons are offered together only when a video is ready and the stored
    // test value allows it; otherwise the single collect button stands alone.
    if (videoAvailable_(Sequence::Plain) && isMoreVideoTestUser) {
        setGroupAlpha(rewardAndVideoGroup.get(), 1);
        offerPair_(coins);
    } else {
        offerPlain_(coins);
    }
    show(jinDuObj, false);
}

void Epanl::showProgress_() {
    const int reward = BonusRewardManager::GetCurrentBonusReward();
    label(cointextJindu, std::to_string(reward));
    label(cointextButton, plus(reward));
    show(jinDuObj, true);
    if (platform::Image* bar = jinduBar.get()) bar->setFillAmount(stageShare());
    label(BounsjinduText, progressText(BonusRewardManager::currentjindu(), BonusRewardManager::currentGoal()));
    if (GameObject* plain = objectOf(collectBounsBtn)) plain->setActive(false);
    show(rewardAndVideoGroup, false);
}

// Counterpart of offerPlain_: each shows one offer and switches the other off, in sight and in
// touch, so the same reward is not offered twice.
void Epanl::offerPair_(int coins) {
    if (GameObject* plain = objectOf(collectBounsBtn)) plain->setActive(false);
    taking(collectBounsBtn, false);
    show(rewardAndVideoGroup, true);
    taking(VideocollectBounsBtn, true);
    taking(VideoBtn, true);
    label(VideoRewardcointext, plus(coins));
    // With 25 coins waiting the two buttons read "+ 25" and "+ 50".
    label(Videocointext, plus(doubled(coins)));
}

void Epanl::offerPlain_(int coins) {
    if (GameObject* plain = objectOf(collectBounsBtn)) plain->setActive(true);
    taking(collectBounsBtn, true);
    label(cointextButton, plus(coins));
    show(rewardAndVideoGroup, false);
    taking(VideocollectBounsBtn, false);
    taking(VideoBtn, false);
}

// ---- collecting ----

bool Epanl::videoAvailable_(Sequence sequence) const {
    if (!seam::AdManager_exists()) return true; // the development host pays the doubled reward itself
    // The two sequences ask different questions of the ad side, so after a collect the next offer
    // depends on which buttons were used.
    return sequence == Sequence::Plain ? seam::AdManager_rewardedAdIsLoaded() : seam::AD_Hascash(false);
}

void Epanl::CollectBounsReward() {
    seam::playsound(kClickSound);
    seam::StasticsReporter_ReportNewRewardVideoEntryBonusWordReport(0);
    collect_(Sequence::Plain, BonusRewardManager::EnableRewordCoinNum(), coinPos.get());
}

void Epanl::RewardCollectBounsReward() {
    seam::playsound(kClickSound);
    collect_(Sequence::Pair, BonusRewardManager::EnableRewordCoinNum(), rewardcoinPos.get());
}

void Epanl::collect_(Sequence sequence, int coins, GameObject* from) {
    // The amount is read before the stage moves on, and only a waiting reward pays: a second tap
    // before the button greys out finds none.
    if (!BonusRewardManager::isLastStage()) {
        platform::Log::info("Epanl: no bonus reward waits; nothing paid");
        return;
    }
    pay_(coins, from);
    if (sequence == Sequence::Plain) {
        taking(collectBounsBtn, false);
    } else {
        taking(VideocollectBounsBtn, false);
        taking(VideoBtn, false);
    }
    // From here on the manager answers for the next stage, which is what the progress shown after
    // the collect relies on.
    BonusRewardManager::AddReachedBonusStage();
    afterCollect_(sequence);
}

void Epanl::RewardVideoCollect() {
    seam::playsound(kClickSound);
    // Both buttons go off before the video is requested, so the plain reward cannot be taken while
    // the video that doubles it is running.
    taking(VideocollectBounsBtn, false);
    taking(VideoBtn, false);
    if (!seam::AdManager_exists()) {
        platform::Log::info("Epanl: no ad facade; the development host pays the doubled bonus reward at once");
        // Set by hand because bonusVideoSuccess pays only for a video that is pending.
        videoPending_ = true;
        bonusVideoSuccess();
        return;
    }
    if (!seam::AdManager_rewardedAdIsLoaded()) {
        // No video can play, so no close would ever free the pair: the plain collect stays open.
        platform::Log::info("Epanl: no rewarded video loaded; the bonus reward can be collected plainly");
        taking(VideocollectBounsBtn, true);
        return;
    }
    ShareClass::jiliADStartType = kVideoStartType;
    ShareClass::resetRewardVideoType();
    ShareClass::RewardType = core::RewardType::Bonus;
    seam::StasticsReporter_reportVideo(0);
    // Marked before the request is made, so a result reported during the call itself is still
    // recognised.
    videoPending_ = true;
    seam::AdManager_UserChoseToWatchAd(this);
}

void Epanl::bonusVideoSuccess() {
    // Every screen's videos reach the listener: only the first reward of the video this panel
    // asked for pays.
    if (!std::exchange(videoPending_, false)) {
        platform::Log::info("Epanl: a rewarded video the bonus panel did not ask for; nothing paid");
        return;
    }
    // Read before the stage moves on; afterwards the manager would no longer give this reward's
    // amount.
    const int coins = doubled(BonusRewardManager::EnableRewordCoinNum());
    taking(VideocollectBounsBtn, false);
    if (!BonusRewardManager::isLastStage()) {
        platform::Log::info("Epanl: no bonus reward waits; the video pays nothing");
        return;
    }
    pay_(coins, VideocoinPos.get());
    BonusRewardManager::AddReachedBonusStage();
    afterCollect_(Sequence::Pair);
}

void Epanl::bonusVideoDismiss() {
    // A close that follows a paid video finds the flag already cleared and does nothing. A close
    // without a reward frees only the plain button of the pair.
    if (!std::exchange(videoPending_, false)) return;
    taking(VideocollectBounsBtn, true);
}

void Epanl::listen_() {
    // In both cases no video is offered by this panel, so there is no result to listen for.
    if (ShareClass::isDayGame || !isMoreVideoTestUser) return;
    seam::listenToRewardedVideo(this, &Epanl::bonusVideoSuccess, &Epanl::bonusVideoDismiss);
}

void Epanl::stopListening_() { seam::stopListeningToRewardedVideo(this); }

void Epanl::pay_(int coins, GameObject* from) { core::scjinbi::scatterGain(coins, from, 0); }

// ---- after a collect ----

void Epanl::afterCollect_(Sequence sequence) {
    GameObject* used = sequence == Sequence::Plain ? objectOf(collectBounsBtn) : rewardAndVideoGroup.get();
    // Kept in a member so that onDisable can complete it; the same goes for t2 to t5.
    t = fadeGroup(used, 0, kFadeSeconds);
    t->setDelay(kCollectWait).onComplete([self = platform::Ref<Epanl>(this), sequence] {
        if (self) self->showNextProgress_(sequence);
    });
}

void Epanl::showNextProgress_(Sequence sequence) {
    // True when the stage just reached is full as well, so another reward already waits.
    const bool another = BonusRewardManager::isLastStage();
    const int goal = BonusRewardManager::currentStageGoal();
    const float share = stageShare();
    label(cointextJindu, std::to_string(BonusRewardManager::EnableRewordCoinNum()));
    if (platform::Image* bar = jinduBar.get()) bar->setFillAmount(0);
    setGroupAlpha(jinDuObj.get(), 0);
    show(jinDuObj, true);
    // A bar about to fill completely names the goal from the start; otherwise the count begins at
    // 0 and changeJindu_ raises it.
    label(BounsjinduText, progressText(another || share == 1 ? goal : 0, goal));
    t2 = fadeGroup(jinDuObj.get(), 1, kFadeSeconds);
    const float rate = another ? 1 : share;
    // onDisable can lead here by completing the fade, when the panel may no longer be active to
    // run a routine.
    if (gameObject().activeInHierarchy()) startRoutine(changeJindu_(rate));
    platform::Image* bar = jinduBar.get();
    // Without a bar image an empty call of the same length stands in, so the steps that follow
    // still come after one second.
    t3 = bar ? Tweens::fillAmount(*bar, rate, kBarSeconds) : Tweens::delayedCall(kBarSeconds, [] {});
    // A partly filled bar ends the chain here and stays on show as the progress.
    if (rate < 1) return;
    t3->onComplete([self = platform::Ref<Epanl>(this), sequence] {
        if (!self) return;
        self->t4 = fadeGroup(self->jinDuObj.get(), 0, kFadeSeconds);
        // The full bar is held for half a second and fades for one before the next offer appears.
        self->t4->setDelay(kFullBarHold).onComplete([self, sequence] {
            if (self) self->offerNext_(sequence);
        });
    });
}

void Epanl::offerNext_(Sequence sequence) {
    const int coins = BonusRewardManager::EnableRewordCoinNum();
    if (videoAvailable_(sequence) && isMoreVideoTestUser) {
        // After a plain collect the pair may still have its full alpha, so it is set to 0 before
        // the fade-in. After a pair collect afterCollect_ has already faded it.
        if (sequence == Sequence::Plain) setGroupAlpha(rewardAndVideoGroup.get(), 0);
        offerPair_(coins);
        t5 = fadeGroup(rewardAndVideoGroup.get(), 1, kFadeSeconds);
        return;
    }
    // Set to 0 before the button is made active, so it does not flash at full strength ahead of
    // its fade.
    setGroupAlpha(objectOf(collectBounsBtn), 0);
    offerPlain_(coins);
    t5 = fadeGroup(objectOf(collectBounsBtn), 1, kFadeSeconds);
}

platform::Routine Epanl::changeJindu_(float rate) {
    const int goal = BonusRewardManager::currentStageGoal();
    const int count = rate >= 1 ? goal : BonusRewardManager::currentjindu();
    for (int shown = 0; shown <= count; ++shown) {
        // A full bar skips the counting: the loop goes straight to its last value, writes the
        // label once and ends.
        if (rate >= 1) shown = count;
        // The steps share one second, matching the bar's fill: with 4 words found, each takes 0.25
        // s. The zero step waits a frame instead, so a count of 0 never reaches the division.
        if (shown == 0) co_await platform::nextFrame();
        else co_await platform::waitSeconds(1.0f / float(count));
        label(BounsjinduText, progressText(shown, goal));
    }
}

} // namespace wordwheel
