#include "wordwheel_front/Theme_start.hpp"

#include "core/PreLoading.hpp"
#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "core/tanchuang.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel_front/BackKeyGate.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel_front {

using core::ShareClass;

namespace {

/// Seconds the preload waits before it starts the board load.
constexpr float kPreloadDelay = 0.02f;
/// Seconds between the tree's pop and the play button's.
constexpr float kPlayButtonDelay = 0.2f;

void pop(platform::GameObject* object) {
    if (!object) return;
    platform::Tweens::scale(*object, 1, Theme_start::kPopSeconds)->setEase(platform::Ease::OutBack);
}

} // namespace

void Theme_start::bind(platform::TypeBuilder<Theme_start>& b) {
    b.field("zhepanl", &Theme_start::zhepanl)
        .field("tree", &Theme_start::tree)
        .field("playBtn", &Theme_start::playBtn)
        .field("crossEntryBtn", &Theme_start::crossEntryBtn)
        .field("su", &Theme_start::su)
        .field("sujdText", &Theme_start::sujdText)
        .method("languageChange", &Theme_start::languageChange)
        .method("play", &Theme_start::play)
        .method("playCross", &Theme_start::playCross)
        .method("playNewLevel", &Theme_start::playNewLevel)
        .method("afterFadeAni", &Theme_start::afterFadeAni)
        .method("StartPopupChain", &Theme_start::StartPopupChain)
        .method("SunumRefresh", &Theme_start::SunumRefresh);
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
    if (std::exchange(ShareClass::usefadeShowInStartSecne, true)) treeshow_();
    else startRoutine(delayedIntro_());
    ShareClass::changeEvent.add(this, [this] { languageChange(); });
    if (core::DelSendMsg* back = seam::Discount_backevent()) back->add(this, [this] { Discount_backevent(); });
    languageChange();
    StartPopupChain();
    unlockCross_();
}

void Theme_start::onDestroy() {
    ShareClass::changeEvent.remove(this);
    if (core::DelSendMsg* back = seam::Discount_backevent()) back->remove(this);
}

void Theme_start::onApplicationPause(bool paused) {
    if (!paused && seam::AD_pauseType() != 1) seam::Discount_Isopen();
}

void Theme_start::StartPopupChain() {
    const FrontSeams& steps = FrontSeams::get();
    for (const auto* step : {&steps.gengxpanl_ForcedUpdate, &steps.giftPanl_giftday, &steps.finishtishi_open,
                             &steps.LevelSpecial_Open})
        if (seam::startStep(*step)) return;
    if (!core::tanchuang::ishaveNowPopup()) seam::Discount_Isopen();
}

void Theme_start::Discount_backevent() {
    const FrontSeams& steps = FrontSeams::get();
    if (!seam::startStep(steps.gengxpanl_gxts)) seam::startStep(steps.WeekendYd_open);
}

void Theme_start::update() {
    if (!BackKeyGate::pressed()) return;
    if (seam::tanchuang_nowPopupName()) seam::tanchuang_tyback();
    else seam::tanchuang_CreatPopupForName(kQuitTemplate, 0, true);
}

platform::Routine Theme_start::preload_() {
    co_await platform::waitSeconds(kPreloadDelay);
    async = platform::SceneManager::loadAsync(kBoardScene);
    if (async) async->setAllowSceneActivation(false);
}

platform::Routine Theme_start::delayedIntro_() {
    co_await platform::waitSeconds(kFirstIntroDelay);
    treeshow_();
}

void Theme_start::treeshow_() {
    pop(tree.get());
    if (playBtn) platform::Tweens::delayedCall(kPlayButtonDelay, [ref = playBtn] { pop(ref.get()); });
}

void Theme_start::languageChange() {
    loadChapterText_();
    SunumRefresh();
    if (crossEntryBtn) crossEntryBtn->setActive(crossShown());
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
    const std::optional<TreeProgress> progress = seam::suye_progress();
    if (!progress) return;
    constexpr int kFullGrown = 19;
    if (sujdText)
        sujdText->setText(progress->stage == kFullGrown ? std::string("MAX")
                                                        : std::to_string(progress->done) + " / " + std::to_string(progress->size));
    if (su && progress->picture) su->setSprite(progress->picture);
}

bool Theme_start::crossShown() {
    // The home cleared the mode flags, so this is the normal mode's count.
    return ShareClass::isAllowCross() && seam::ReadPuzzle_coversCross() &&
           platform::Prefs::getInt(ShareClass::FINISHNUM()) > kCrossUnlockLevels;
}

void Theme_start::unlockCross_() {
    const std::string& key = ShareClass::HASOPENCROSS();
    if (!platform::Prefs::hasKey(key) && crossShown()) platform::Prefs::setInt(key, 1);
}

void Theme_start::play() {
    if (std::exchange(entering_, true)) return;
    seam::PlaySound_playsound(0);
    enter_();
}

void Theme_start::playNewLevel() {
    if (entering_) return;
    platform::Prefs::setInt(ShareClass::NOWL(), platform::Prefs::getInt(kNewLevelKey));
    play();
}

void Theme_start::playCross() {
    if (std::exchange(entering_, true)) return;
    seam::PlaySound_playsound(0);
    ShareClass::isCrossGame = true;
    enter_();
}

void Theme_start::enter_() {
    if (seam::Generalfunction_isfinishPlay()) {
        core::TransitionCtrl::changeScene(kPackScene);
        return;
    }
    if (core::TransitionCtrl* curtain = core::TransitionCtrl::instance()) curtain->Gather();
    startRoutine(enterBoard_());
}

platform::Routine Theme_start::enterBoard_() {
    co_await platform::waitSeconds(core::TransitionCtrl::LoadDelay);
    co_await platform::nextFrame();
    afterFadeAni();
}

void Theme_start::afterFadeAni() {
    if (async && !async->isDone()) {
        async->setAllowSceneActivation(true);
        return;
    }
    // The held load failed or has not started: the board is loaded the plain way.
    platform::Log::warning("letter-wheel home: no held board load; loading \"" + kBoardScene + "\"");
    platform::SceneManager::load(kBoardScene);
}

} // namespace wordwheel_front
