/*
 * Runs the letter-wheel home screen, from its opening animation to the entry into the board. At
 * start it begins loading the board scene in the background but holds it, pops the buttons in,
 * subscribes to the shared events and offers at most one startup popup. A language change
 * refreshes the texts, pictures and buttons that depend on the language. The play, cross and daily
 * buttons set the mode flags, then reach the board through enterBoard_ and afterFadeAni, which
 * releases the held load. The flag entering_ lets just one way out win when buttons are tapped in
 * quick succession.
 */
#include "wordwheel_front/Theme_start.hpp"

#include "core/LanguageService.hpp"
#include "core/MySprite.hpp"
#include "core/PreLoading.hpp"
#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "core/tanchuang.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/Text.hpp"
#include "services/StasticsReporter.hpp"
#include "wordwheel_front/BackKeyGate.hpp"
#include "wordwheel_front/Seams.hpp"
#include "wordwheel_front/SettingP.hpp"

namespace wordwheel_front {

using core::ShareClass;

namespace {

/// Seconds the preload waits before it starts the board load.
constexpr float kPreloadDelay = 0.02f;
/// Seconds between the tree's pop and the play button's, and between the play button's and the daily button's.
constexpr float kPlayButtonDelay = 0.2f;
/// Seconds `titleshow` waits before the tree pops.
constexpr float kTitleDelay = 0.2f;
/// The modes the mode-choice report tells apart.
constexpr int kNormalMode = 0, kCrossMode = 1;
/// Stars of a daily puzzle day that has all three won.
constexpr int kDayStars = 3;

/// Pops an object in from nothing; then runs `done`, when given.
void pop(platform::GameObject* object, std::function<void()> done = nullptr) {
    // A null object drops `done` as well: without a playBtn the side buttons do not slide in.
    if (!object) return;
    // The starting scale is not set here. For the tree and the play button start() zeroes it
    // beforehand, so both must go through pop to become visible.
    platform::Tween& tween = *platform::Tweens::scale(*object, 1, Theme_start::kPopSeconds);
    tween.setEase(platform::Ease::OutBack);
    if (done) tween.onComplete(std::move(done));
}

void setActive(platform::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void playParticles(platform::ParticleEffect* effect) {
    if (effect) effect->play();
}

platform::GameObject* objectOf(platform::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

} // namespace

void Theme_start::bind(platform::TypeBuilder<Theme_start>& b) {
    b.field("zhepanl", &Theme_start::zhepanl)
        .field("tree", &Theme_start::tree)
        .field("playBtn", &Theme_start::playBtn)
        .field("crossEntryBtn", &Theme_start::crossEntryBtn)
        .field("su", &Theme_start::su)
        .field("sujdText", &Theme_start::sujdText)
        .field("wordTree", &Theme_start::wordTree)
        .field("playbtn", &Theme_start::playbtn)
        .field("liziPs", &Theme_start::liziPs)
        .field("specialLiziPs", &Theme_start::specialLiziPs)
        .field("AdsLizi", &Theme_start::AdsLizi)
        .field("lizi", &Theme_start::lizi)
        .field("dailybtnobj", &Theme_start::dailybtnobj)
        .field("dailyBtn", &Theme_start::dailyBtn)
        .field("Taskbtn", &Theme_start::Taskbtn)
        .field("btnRt", &Theme_start::btnRt)
        .field("daCanvas", &Theme_start::daCanvas)
        .field("daContro", &Theme_start::daContro)
        .field("startCancvas", &Theme_start::startCancvas)
        .field("Dailyzhepanl", &Theme_start::Dailyzhepanl)
        .field("MiniGameIcon", &Theme_start::MiniGameIcon)
        .method("languageChange", &Theme_start::languageChange)
        .method("play", &Theme_start::play)
        .method("playCross", &Theme_start::playCross)
        .method("playNewLevel", &Theme_start::playNewLevel)
        .method("afterFadeAni", &Theme_start::afterFadeAni)
        .method("StartPopupChain", &Theme_start::StartPopupChain)
        .method("SunumRefresh", &Theme_start::SunumRefresh)
        .method("OnVocabularyBtnClick", &Theme_start::OnVocabularyBtnClick)
        .method("OnMiniGameBtnClick", &Theme_start::OnMiniGameBtnClick)
        .method("settingbtn", &Theme_start::settingbtn)
        .method("OnMiniGameTestBtnClick", &Theme_start::OnMiniGameTestBtnClick)
        .method("dailyCanvasTest", &Theme_start::dailyCanvasTest)
        .method("closedailyCanvasTest", &Theme_start::closedailyCanvasTest)
        .method("DailyPlayBtn", &Theme_start::DailyPlayBtn)
        .method("titleshow", &Theme_start::titleshow)
        .method("ShareClass_dailyStateEvent", &Theme_start::ShareClass_dailyStateEvent);
}

void Theme_start::awake() {
    if (zhepanl) ShareClass::zhepanl(zhepanl.get());
    ShareClass::guan = -1; // the board opens the stored current level of its mode
    ShareClass::isCrossGame = false;
    ShareClass::isDayGame = false;
    if (core::TransitionCtrl* curtain = core::TransitionCtrl::instance()) curtain->Separat();
}

void Theme_start::start() {
    startRoutine(preload_());
    // The tree and the play button pop in from nothing.
    for (platform::GameObject* object : {tree.get(), playBtn.get()})
        if (object) object->transform().setLocalScale({0, 0, 1});
    // The exchange reads the old flag and leaves it true. A start that finds it false waits
    // kFirstIntroDelay before the intro; one that finds it true plays it at once.
    if (std::exchange(ShareClass::usefadeShowInStartSecne, true)) {
        treeshow_();
        playIntroSparkles_();
    } else {
        startRoutine(delayedIntro_());
    }
    // The handlers capture a bare `this`, which is also the key they are removed by. Each one
    // added here needs its matching remove in onDestroy, or an event raised later would call into
    // a destroyed home.
    ShareClass::changeEvent.add(this, [this] { languageChange(); });
    if (core::DelSendMsg* back = seam::Discount_backevent()) back->add(this, [this] { Discount_backevent(); });
    ShareClass::zhepanlEvent.add(this, [this](bool shown) { zhenpset(shown); });
    ShareClass::dailyStateEvent.add(this, [this] { ShareClass_dailyStateEvent(); });
    // The events report only later changes, so the first fill of the screen is done by hand.
    languageChange();
    StartPopupChain();
    unlockCross_();
}

void Theme_start::onDestroy() {
    ShareClass::changeEvent.remove(this);
    ShareClass::zhepanlEvent.remove(this);
    ShareClass::dailyStateEvent.remove(this);
    if (core::DelSendMsg* back = seam::Discount_backevent()) back->remove(this);
}

void Theme_start::onApplicationPause(bool paused) {
    // Runs on resume only, and not when the pause type is 1.
    if (!paused && seam::AD_pauseType() != 1) seam::Discount_Isopen();
}

// Tries the steps in order and stops at the first that reports it started, so a later step waits
// for another run of the chain. The discount check comes last, and only if no popup is up by then.
void Theme_start::StartPopupChain() {
    const FrontSeams& steps = FrontSeams::get();
    for (const auto* step : {&steps.gengxpanl_ForcedUpdate, &steps.giftPanl_giftday, &steps.finishtishi_open,
                             &steps.LevelSpecial_Open})
        if (seam::startStep(*step)) return;
    if (!core::tanchuang::ishaveNowPopup()) seam::Discount_Isopen();
}

// The second step is tried only when the first did not start.
void Theme_start::Discount_backevent() {
    const FrontSeams& steps = FrontSeams::get();
    if (!seam::startStep(steps.gengxpanl_gxts)) seam::startStep(steps.WeekendYd_open);
}

// While the daily canvas is active this returns early even without a key press, so the quit popup
// cannot open over it and BackKeyGate is not asked.
void Theme_start::update() {
    if (daCanvas && daCanvas->activeSelf()) {
        // Over the daily canvas the back key leaves it unless a popup is up.
        if (platform::Input::getKeyDown(platform::KeyCode::Escape) && !seam::tanchuang_nowPopupName()) closedailyCanvasTest();
        return;
    }
    if (!BackKeyGate::pressed()) return;
    if (seam::tanchuang_nowPopupName()) seam::tanchuang_tyback();
    else seam::tanchuang_CreatPopupForName(kQuitTemplate, 0, true);
}

platform::Routine Theme_start::preload_() {
    co_await platform::waitSeconds(kPreloadDelay);
    async = platform::SceneManager::loadAsync(kBoardScene);
    // Without this the board could replace the home as soon as it had loaded; afterFadeAni turns
    // activation back on when the player enters.
    if (async) async->setAllowSceneActivation(false);
}

platform::Routine Theme_start::delayedIntro_() {
    co_await platform::waitSeconds(kFirstIntroDelay);
    treeshow_();
    playIntroSparkles_();
}

void Theme_start::playIntroSparkles_() {
    playParticles(specialLiziPs.get());
    playParticles(AdsLizi.get());
}

void Theme_start::titleshow() {
    // The callback keeps a Ref and tests it, since the home may be gone when the delay ends. The
    // other delayed steps of the intro do the same.
    platform::Tweens::delayedCall(kTitleDelay, [ref = platform::Ref<Theme_start>(this)] {
        if (ref) ref->treeshow_();
    });
}

// Counted from this call, the tree pops at 0 s, the play button at 0.2 s and an active daily
// button at 0.4 s. The side buttons slide once the play button's pop is complete, and the liziPs
// particles play after the tree's.
void Theme_start::treeshow_() {
    platform::Tweens::delayedCall(kPlayButtonDelay, [ref = platform::Ref<Theme_start>(this)] {
        if (ref) ref->playBtnshow_();
    });
    pop(tree.get(), [ref = liziPs] { playParticles(ref.get()); });
}

void Theme_start::playBtnshow_() {
    // Whether the daily button is active is decided now, not when its delay ends.
    if (dailyBtn && dailyBtn->activeInHierarchy())
        platform::Tweens::delayedCall(kPlayButtonDelay, [ref = dailyBtn] { pop(ref.get()); });
    pop(playBtn.get(), [ref = platform::Ref<Theme_start>(this)] {
        if (ref) ref->otherBtnsAni_();
    });
}

void Theme_start::otherBtnsAni_() {
    for (const auto& [index, x] : kSideSlides)
        if (platform::GameObject* button = sideButton_(index)) platform::Tweens::anchorMoveX(*button, x, kSlideSeconds);
}

// An index past the end of btnRt gives null, which the callers skip, so a home may have fewer side
// buttons. The index must not be negative.
platform::GameObject* Theme_start::sideButton_(int index) const {
    return index < int(btnRt.size()) ? btnRt[std::size_t(index)].get() : nullptr;
}

// `shown` is the dim panel's state, so the effects are hidden while it is up. When it goes they
// return, and liziPs is played again.
void Theme_start::zhenpset(bool shown) {
    setActive(objectOf(AdsLizi.get()), !shown);
    setActive(lizi.get(), !shown);
    if (!shown) playParticles(liziPs.get());
}

void Theme_start::languageChange() {
    loadChapterText_();
    if (wordTree) wordTree->setText(core::LanguageService::Instance().GetStringByKey("word tree", "word tree"));
    showPlaySprites_();
    SunumRefresh();
    setActive(Taskbtn.get(), ShareClass::languenow == 0);
    ShareClass_dailyStateEvent();
    setActive(crossEntryBtn.get(), crossShown());
    showSideButtons_();
}

void Theme_start::showPlaySprites_() {
    if (!playbtn) return;
    // A button whose target graphic is not an image keeps its look and its transition.
    auto* picture = dynamic_cast<platform::Image*>(playbtn->targetGraphic());
    if (!picture) return;
    // Language 2 gives "shouye-play2-0" for the normal picture and "shouye-play2-1" for the other.
    const std::string name = "shouye-play" + std::to_string(ShareClass::languenow);
    const platform::SpriteRef up = core::MySprite::GetLanguesprite(name + "-0");
    const platform::SpriteRef down = core::MySprite::GetLanguesprite(name + "-1");
    picture->setSprite(up);
    playbtn->setTransition(platform::Transition::SpriteSwap);
    playbtn->setSpriteState({up, down, down});
}

void Theme_start::showSideButtons_() {
    // The key's presence decides, not its value: a stored count of 0 still shows the word list
    // button.
    setActive(sideButton_(kWordListButton), platform::Prefs::hasKey(ShareClass::FINISHNUM()));
    setActive(sideButton_(kMiniGameButton),
              ShareClass::languenow == 0 && platform::Prefs::getInt(kMiniGameUserKey) == 1);
}

bool Theme_start::dailyOffered_() {
    return platform::Prefs::hasKey(ShareClass::DAILYDATE) && ShareClass::languenow == 0 && ShareClass::DailyGame();
}

void Theme_start::ShareClass_dailyStateEvent() {
    const bool offered = dailyOffered_();
    setActive(dailybtnobj.get(), offered);
    if (offered && dailybtnobj)
        if (platform::GameObject* ying = dailybtnobj->findChild("ying"))
            ying->setActive(seam::DailySave_haveCoinmonth());
    // A call that finds firstshowDcbtn false leaves the scale alone, so the intro can pop the
    // button in. Later calls set full size directly, because no pop may follow to bring it up.
    if (offered && firstshowDcbtn && dailyBtn) dailyBtn->transform().setLocalScale({1, 1, 1});
    firstshowDcbtn = true;
}

void Theme_start::loadChapterText_() {
    const std::string path = seam::ReadChapter_Langue(ShareClass::languenow);
    if (path.empty()) {
        platform::Log::warning("letter-wheel home: no chapter-name resource for language " +
                               std::to_string(ShareClass::languenow));
        seam::ReadChapter_sr(std::nullopt);
        return;
    }
    // The loader logs a missing resource; an empty text names no chapter either.
    std::string text = platform::Resources::loadText(path);
    seam::ReadChapter_sr(text.empty() ? std::nullopt : std::optional<std::string>(std::move(text)));
}

void Theme_start::SunumRefresh() {
    // With no progress the text and the picture stay as they were.
    const std::optional<TreeProgress> progress = seam::suye_progress();
    if (!progress) return;
    constexpr int kFullGrown = 19;
    // At stage 19 the text is "MAX"; at a lower stage with 3 done of 10 it is "3 / 10".
    if (sujdText)
        sujdText->setText(progress->stage == kFullGrown ? std::string("MAX")
                                                        : std::to_string(progress->done) + " / " + std::to_string(progress->size));
    if (su && progress->picture) su->setSprite(progress->picture);
}

// The comparison is strict: a count equal to kCrossUnlockLevels does not show the button yet.
bool Theme_start::crossShown() {
    // The home cleared the mode flags, so this is the normal mode's count.
    return ShareClass::isAllowCross() && seam::ReadPuzzle_coversCross() &&
           platform::Prefs::getInt(ShareClass::FINISHNUM()) > kCrossUnlockLevels;
}

// Written once and not taken back here, even if crossShown() later turns false. enter_ reads the
// key's presence to decide whether to report the mode.
void Theme_start::unlockCross_() {
    const std::string& key = ShareClass::HASOPENCROSS();
    if (!platform::Prefs::hasKey(key) && crossShown()) platform::Prefs::setInt(key, 1);
}

void Theme_start::play() {
    // Sets the guard and tests its old value in one step, so a second tap does nothing. No method
    // here clears it again.
    if (std::exchange(entering_, true)) return;
    seam::PlaySound_playsound(0);
    enter_(kNormalMode);
}

void Theme_start::playNewLevel() {
    // Only tests the guard, because play() sets it; setting it here would make play() return at
    // once. Testing before the write keeps a late tap from changing the level of an entry already
    // under way.
    if (entering_) return;
    platform::Prefs::setInt(ShareClass::NOWL(), platform::Prefs::getInt(kNewLevelKey));
    play();
}

void Theme_start::playCross() {
    if (std::exchange(entering_, true)) return;
    seam::PlaySound_playsound(0);
    // Set after the guard, so an ignored tap cannot switch the mode of a running entry, and before
    // enter_, so that everything from there on sees the cross mode.
    ShareClass::isCrossGame = true;
    enter_(kCrossMode);
}

void Theme_start::enter_(int mode) {
    for (platform::ParticleEffect* effect : {liziPs.get(), specialLiziPs.get(), AdsLizi.get()}) setActive(objectOf(effect), false);
    // When this holds there is no board to enter: the pack scene opens instead, and the held load
    // is not released.
    if (seam::Generalfunction_isfinishPlay()) {
        core::TransitionCtrl::changeScene(kPackScene);
    } else {
        if (core::TransitionCtrl* curtain = core::TransitionCtrl::instance()) curtain->Gather();
        startRoutine(enterBoard_());
    }
    // The choice between the modes is reported only where the player has had one.
    if (platform::Prefs::hasKey(ShareClass::HASOPENCROSS()) && ShareClass::languenow != 0)
        services::StasticsReporter::ModeChoiceReport(mode);
}

platform::Routine Theme_start::enterBoard_() {
    // Gives the curtain its LoadDelay, then one more frame, before the scene may change. The wait
    // is the same when there is no curtain.
    co_await platform::waitSeconds(core::TransitionCtrl::LoadDelay);
    co_await platform::nextFrame();
    afterFadeAni();
}

void Theme_start::OnVocabularyBtnClick() {
    if (std::exchange(entering_, true)) return;
    services::StasticsReporter::EventReport("TapWordListButton");
    seam::PlaySound_playsound(0);
    core::TransitionCtrl::changeScene(kVocabularyScene);
}

void Theme_start::settingbtn() { SettingP::Opentn(kSettingTemplate); }

void Theme_start::OnMiniGameBtnClick() {
    seam::PlaySound_playsound(0);
    seam::MiniGameSelect_Open();
}

void Theme_start::OnMiniGameTestBtnClick() {
    setActive(MiniGameIcon.get(), true);
    // The side button follows the stored value only when showSideButtons_ next runs, and only in
    // language 0.
    platform::Prefs::setInt(kMiniGameUserKey, 1);
}

void Theme_start::dailyCanvasTest() {
    seam::PlaySound_playsound(0);
    if (daCanvas)
        if (platform::GameObject* parent = daCanvas->parent())
            for (const char* name : {"Theme_kalendar(Clone)", "Theme_Reward(Clone)"})
                if (platform::GameObject* panel = parent->findChild(name)) panel->setActive(true);
    setActive(daCanvas.get(), true);
    setActive(daContro.get(), true);
    // From here on popups dim the daily canvas through its own panel. awake puts the home's panel
    // back when the scene loads again.
    if (Dailyzhepanl) ShareClass::zhepanl(Dailyzhepanl.get());
    setActive(startCancvas.get(), false);
}

void Theme_start::closedailyCanvasTest() {
    seam::PlaySound_playsound(0);
    // Reloading the scene undoes all that dailyCanvasTest switched, so nothing is restored by
    // hand.
    platform::SceneManager::load(kHomeScene);
}

void Theme_start::DailyPlayBtn() {
    // With three stars the day is finished and the button leads back to the home; with two it
    // still opens the board.
    if (seam::DailySave_GetDayNow() >= kDayStars) {
        closedailyCanvasTest();
        return;
    }
    if (std::exchange(entering_, true)) return;
    seam::PlaySound_playsound(0);
    ShareClass::isDayGame = true;
    if (core::TransitionCtrl* curtain = core::TransitionCtrl::instance()) curtain->Gather();
    startRoutine(enterBoard_());
}

void Theme_start::afterFadeAni() {
    // A load that exists and is not done is taken to be the held one, and releasing it is enough.
    // A second load of the board must not follow, hence the return.
    if (async && !async->isDone()) {
        async->setAllowSceneActivation(true);
        return;
    }
    // The held load failed or has not started: the board is loaded the plain way.
    platform::Log::warning("letter-wheel home: no held board load; loading \"" + kBoardScene + "\"");
    platform::SceneManager::load(kBoardScene);
}

} // namespace wordwheel_front
