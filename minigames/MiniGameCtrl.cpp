/*
 * Carries the state of a running mini-game from its start to its result. `start` publishes the
 * controller and subscribes to the dim panel's event, whose flag ends up in `isPause`, the value
 * the `Tiktok` loop reads before it adds a second. `BeginScores` has to come before scoring and
 * game over, because it sets `Type`, which picks the stored key and the analytics index.
 * `GameOver` latches `overDone_` and leads either to the continue popup or to the result, and
 * `ReStart` is what releases the latch.
 */
#include "minigames/MiniGameCtrl.hpp"

#include "core/CutAnim.hpp"
#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "minigames/MiniContinue.hpp"
#include "minigames/MiniFinish.hpp"
#include "minigames/Seams.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>

namespace minigames {
namespace {

/// The names the stored keys of a game start with, by `MiniGameType`.
constexpr const char* kKeyNames[] = {"Swipe", "MoleAttack", "LetterSwap"};
/// The analytics index of a game, by `MiniGameType`.
constexpr int kAnalyticsIndexes[] = {0, 2, 1};

// The enum value is used as a table index without a range check, so a new `MiniGameType` needs an
// entry at the same position in both tables above.
const char* keyName(MiniGameType type) { return kKeyNames[static_cast<int>(type)]; }

void show(platform::Text* text, const std::string& prefix, int value) {
    if (text) text->setText(prefix + std::to_string(value));
}

} // namespace

MiniGameCtrl* MiniGameCtrl::Running() { return state().running.get(); }

void MiniGameCtrl::start() {
    state().running = this;
    // The callback captures `this` and calls the virtual `PopupShown`, so a game's override runs.
    // It is registered under `this`, the key `onDestroy` uses to remove it before the captured
    // pointer goes stale.
    core::ShareClass::zhepanlEvent.add(this, [this](bool shown) { PopupShown(shown); });
}

void MiniGameCtrl::onDestroy() {
    core::ShareClass::zhepanlEvent.remove(this);
    // Cleared only while it still points here: if the next game's `start` ran before this
    // destruction, its registration must survive.
    if (state().running.get() == this) state().running = nullptr;
}

void MiniGameCtrl::update() { BackKey(); }

void MiniGameCtrl::BackKey() {
    if (!platform::Input::getKeyDown(platform::KeyCode::Escape) || platform::Input::touchCount() > 0) return;
    if (core::CutAnim::isLoading || isGuide) return;
    seam::testEvent_Gaevent("touchCount:" + std::to_string(platform::Input::touchCount()));
    // A name can stay stacked while its popup is already closing: the popup's own back action
    // is then all the back key may do, and there is none to run.
    if (core::tanchuang::ishaveNowPopup()) core::tanchuang::routeBackKey();
    else OnSettingBtnClick();
}

void MiniGameCtrl::OnSettingBtnClick() {
    // Nothing here stops the clock. The pause comes through the dim panel's event, so when the
    // popup cannot open, the game simply plays on.
    if (!core::tanchuang::CreatPopupForName(miniGamePause, 0, true))
        platform::Log::error(std::string("MiniGameCtrl: the ") + keyName(Type) + " game has no pause popup to open");
}

void MiniGameCtrl::PopupShown(bool shown) {
    if (shown) TimePause();
    else TimePlay();
}

void MiniGameCtrl::BeginScores(MiniGameType type) {
    Type = type;
    seam::FlurryMsg_SetMode(AnalyticsIndex(type));
    score = 0;
    // This stays the best score from before the game: `AddScore` does not raise it, and
    // `StoreBestScore` compares against it at each end.
    bestscore = platform::Prefs::getInt(BestScoreKey(type), 0);
    ShowScore();
    show(BestScoreText.get(), "BestScore:", bestscore);
}

void MiniGameCtrl::ShowScore() { show(ScoreText.get(), "SCORE:", score); }

void MiniGameCtrl::AddScore() {
    score += addScore;
    ShowScore();
}

// The size is cast to int before subtracting, so an index past the end gives a negative number
// that is held at 0 rather than a huge unsigned one. With 3 entries and index 1, 2 hearts are
// left; an empty list gives 0.
int MiniGameCtrl::HeartsLeft() const { return std::max(0, int(HeartArr.size()) - HeartIndex); }

// With 3 hearts, two calls return false and the third returns true. Further calls change nothing
// and still return true. An entry whose object is null counts as a heart all the same; there is
// just nothing to hide.
bool MiniGameCtrl::TakeHeart() {
    if (HeartIndex < int(HeartArr.size())) {
        if (platform::GameObject* heart = HeartArr[std::size_t(HeartIndex)].get()) heart->setActive(false);
        ++HeartIndex;
    }
    return HeartsLeft() == 0;
}

void MiniGameCtrl::StoreBestScore() const {
    // An equal score is not written. After a continue the score is still compared with the old
    // best: with a best of 30, an end at 50 stores 50, and a later end at 70 stores 70.
    if (score > bestscore) platform::Prefs::setInt(BestScoreKey(Type), score);
}

void MiniGameCtrl::GameOver(bool report) {
    // A second end of the same set of hearts (a bar and a wrong hit in one frame) must not open a
    // second popup: only a continue arms the step again.
    if (overDone_) return;
    overDone_ = true;
    // Stored before any popup opens, so the score is kept even if the player leaves from the
    // continue offer.
    StoreBestScore();
    // Offers come at 0, 1 and 2 continues used; at 3 the result follows directly.
    if (seam::AdManager_rewardedAdIsLoaded() && RewardNum < kMaxContinues) {
        if (core::tanchuang::CreatPopupForName(miniContinue, 0, true)) {
            // The popup gets its controller only once it exists. Returning here holds back the
            // finish report, since the game may still go on.
            MiniContinue::SetMGC(this);
            return;
        }
        platform::Log::error("MiniGameCtrl: the continue popup cannot open; the result follows");
    }
    if (report) SendFinishReport();
    OpenResult();
}

void MiniGameCtrl::SendFinishReport() const {
    seam::FlurryMsg_OnMiniFinish(AnalyticsIndex(Type), RewardNum, score);
    seam::TestFlurry_Report_MiniGame_Point(score);
    seam::TestFlurry_Report_MiniGame_Continue(RewardNum);
}

// Without a result popup an ended game would have no way forward, so the failure path leaves the
// scene instead.
void MiniGameCtrl::OpenResult() {
    if (core::tanchuang::CreatPopupForName(miniFinish, 0, true)) {
        MiniFinish::SetMGC(this);
        return;
    }
    platform::Log::error("MiniGameCtrl: the result popup cannot open; back to \"Start\" without coins");
    seam::CutAnim_LoadScene("Start", 0);
}

// Score and `Time` carry over into the continued game. The index goes back to 0 together with
// showing the hearts again, so that `TakeHeart` starts from the first visible one.
void MiniGameCtrl::ReStart() {
    ++RewardNum;
    HeartIndex = 0;
    for (const auto& heart : HeartArr)
        if (platform::GameObject* object = heart.get()) object->setActive(true);
    overDone_ = false;
}

// Does not check for a clock already running, so call it once per game.
void MiniGameCtrl::TimeStart() { startRoutine(Tiktok()); }

void MiniGameCtrl::TimePause() { isPause = true; }

void MiniGameCtrl::TimePlay() { isPause = false; }

platform::Routine MiniGameCtrl::Tiktok() {
    // Ends with the scene: the routine belongs to this component.
    while (true) {
        co_await platform::waitSeconds(1);
        // The pause is looked at only when a second has run out. A pause that begins and ends
        // between two looks costs no time, while one in force at the look drops that whole second.
        if (isPause) continue;
        ++Time;
        seam::testEvent_Gaevent(std::to_string(Time));
    }
}

void MiniGameCtrl::LeaveWithoutWords() {
    platform::Log::error(std::string("MiniGameCtrl: the ") + keyName(Type) + " game has no word to play; back to \"Start\"");
    seam::CutAnim_LoadScene("Start", 0);
}

// The name is part of the key saved on the device: changing an entry of `kKeyNames` would leave
// the players' earlier scores and finished guides unread.
std::string MiniGameCtrl::BestScoreKey(MiniGameType type) { return std::string(keyName(type)) + "BestScore"; }

std::string MiniGameCtrl::GuideKey(MiniGameType type) { return std::string(keyName(type)) + "Guide"; }

// The analytics order differs from the enum's: `MoleAttack` is 1 in the enum but 2 here, and
// `LetterSwap` is 2 but 1.
int MiniGameCtrl::AnalyticsIndex(MiniGameType type) { return kAnalyticsIndexes[static_cast<int>(type)]; }

void MiniGameCtrl::bind(platform::TypeBuilder<MiniGameCtrl>& b) {
    b.field("ScoreText", &MiniGameCtrl::ScoreText)
        .field("BestScoreText", &MiniGameCtrl::BestScoreText)
        .field("HeartArr", &MiniGameCtrl::HeartArr)
        .field("miniContinue", &MiniGameCtrl::miniContinue)
        .field("miniFinish", &MiniGameCtrl::miniFinish)
        .field("miniGamePause", &MiniGameCtrl::miniGamePause)
        .method("OnSettingBtnClick", &MiniGameCtrl::OnSettingBtnClick);
}

} // namespace minigames
