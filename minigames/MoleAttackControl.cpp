/*
 * Runs the rounds of the game. start sets the first bar and words; a round then ends with a hit,
 * which a mole reports through Correct or Mistake, or with the bar's tween running out into
 * timeUp. Hits go on in routines that hold the bar, wait and pass to nextRound_, which deals the
 * words and then starts a fresh bar. These paths share level, which sets word lengths, mole count
 * and bar time, and bar_, the tween that hits, popups and the guide pause.
 */
#include "minigames/MoleAttackControl.hpp"

#include "core/ShareClass.hpp"
#include "minigames/DataManager.hpp"
#include "minigames/MoleRound.hpp"
#include "minigames/Seams.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"

#include <algorithm>
#include <array>

namespace minigames {
namespace {

using platform::GameObject;
using platform::Tweens;

/// Sounds of a right and a wrong hit, and of the fifth mole's landing.
constexpr int kCorrectSound = 5;
constexpr int kJoinSound = 6;
constexpr int kWrongSound = 7;
/// Seconds after a hit before the next round is dealt, and after the deal before the bar runs.
constexpr float kAfterHit = 1;
// The moles take 0.3 + 0.2 + 0.5 = 1 second to drop and rise, so the bar starts 0.4 seconds before
// they are up.
constexpr float kAfterDeal = 0.6f;
/// Seconds the fifth mole takes to join before the next round.
constexpr float kJoinWait = 2.5f;
/// The fifth mole's entrance.
constexpr float kJoinScaleSeconds = 0.2f;
constexpr float kJoinStartScale = 0.2f;
constexpr float kJoinShakeSeconds = 1.5f;
constexpr float kJoinScaleShake = 0.03f;
constexpr float kJoinPositionShake = 3;
constexpr int kJoinVibrato = 10;
constexpr float kJoinRandomness = 90;
/// Where the first four moles stand once the fifth has joined.
constexpr std::array<platform::Vec2, 4> kFiveMolePlaces{{{-250, 450}, {250, 450}, {-250, -225}, {250, -225}}};
/// The mole that joins at the fifth right hit.
constexpr std::size_t kFifthMole = 4;

} // namespace

void MoleAttackControl::bind(platform::TypeBuilder<MoleAttackControl>& b) {
    b.field("TimeBar", &MoleAttackControl::TimeBar)
        .field("MoleList", &MoleAttackControl::MoleList)
        .field("TestText", &MoleAttackControl::TestText)
        .field("Guide", &MoleAttackControl::Guide);
}

void MoleAttackControl::start() {
    MiniGameCtrl::start();
    BeginScores(MiniGameType::MoleAttack);
    for (const auto& mole : MoleList)
        if (MoleCtrl* m = mole.get()) m->MAC = this;
    TimeStart();
    TimeTurn();
    DataManager::Init();
    if (!WordInit()) return;
    if (platform::Prefs::hasKey(GuideKey(Type))) return;
    Pause();
    isGuide = true;
    const auto wrong = std::find_if(MoleList.begin(), MoleList.end(), [](const auto& m) { return m && m->isWrong; });
    if (wrong != MoleList.end() && Guide) Guide->Guide(**wrong);
}

// Deals for the current level and hands the words to the moles in list order. A failed deal leaves
// the game and returns false, so that nextRound_ starts no new bar.
bool MoleAttackControl::WordInit() {
    const std::optional<MoleRound> round = MoleRound::Deal(level);
    if (!round) {
        Pause();
        LeaveWithoutWords();
        return false;
    }
    if (platform::Text* text = TestText.get()) {
        text->gameObject().setActive(core::ShareClass::TestMode);
        text->setText(round->misspelled());
    }
    for (std::size_t i = 0; i < round->words.size() && i < MoleList.size(); ++i) {
        if (MoleCtrl* mole = MoleList[i].get()) mole->Init(round->words[i], int(i) == round->wrongIndex);
    }
    return true;
}

// Refills the bar and lets it run down evenly to timeUp. The time comes from a whole-number
// division: 25 right hits give 8 - 2 = 6 seconds, and from 50 on it stays at 3. The old tween is
// killed first, or two would drive the same bar.
void MoleAttackControl::TimeTurn() {
    platform::Image* bar = TimeBar.get();
    if (!bar) return;
    Tweens::kill(bar);
    bar->setFillAmount(1);
    bar_ = Tweens::fillAmount(*bar, 0.0f, MoleRound::BarSeconds(level));
    bar_->setEase(platform::Ease::Linear).onComplete([this] { timeUp(); });
}

// A popup may open during the waits of a round change. The new bar is then made full but held, and
// PopupShown(false) sets it going.
void MoleAttackControl::holdOrTurn() {
    TimeTurn();
    if (isPause && bar_) bar_->pause();
}

void MoleAttackControl::Pause() {
    if (bar_) bar_->pause();
    TimePause();
}

void MoleAttackControl::PopupShown(bool shown) {
    if (shown) {
        Pause();
        return;
    }
    if (isGuide) return; // the guide holds the bar and the clock until the player's hit
    if (bar_) bar_->play();
    TimePlay();
}

void MoleAttackControl::Correct(MoleCtrl& mole) {
    (void)mole;
    startRoutine(correct_());
}

void MoleAttackControl::Mistake(MoleCtrl& mole) {
    (void)mole;
    startRoutine(mistake_());
}

void MoleAttackControl::endGuide() {
    isGuide = false;
    if (MoleGuide* guide = Guide.get()) guide->Over();
    TimePlay();
    platform::Prefs::setInt(GuideKey(Type), 1);
}

// The level goes up before the wait, so the next deal and bar use the new value. The fifth right
// hit turns 4 into 5: four moles hide, the fifth joins, and the deal after that has five words.
platform::Routine MoleAttackControl::correct_() {
    if (isGuide) endGuide();
    seam::PlaySound_playsound(kCorrectSound);
    if (bar_) bar_->pause();
    ++level;
    AddScore();
    co_await platform::waitSeconds(kAfterHit);
    if (level == MoleRound::kBigLevel) {
        for (std::size_t i = 0; i < kFifthMole && i < MoleList.size(); ++i)
            if (MoleCtrl* m = MoleList[i].get()) m->Hide();
        AddMole();
        // The entrance takes 0.2 + 1.5 + 0.2 = 1.9 seconds, so it is over before the next words
        // are dealt.
        co_await platform::waitSeconds(kJoinWait);
    }
    co_await nextRound_(0);
}

platform::Routine MoleAttackControl::nextRound_(float dealDelay) {
    co_await platform::waitSeconds(dealDelay);
    if (!WordInit()) co_return;
    co_await platform::waitSeconds(kAfterDeal);
    holdOrTurn();
}

platform::Routine MoleAttackControl::mistake_() {
    seam::PlaySound_playsound(kWrongSound);
    if (bar_) bar_->pause();
    if (!TakeHeart()) {
        co_await nextRound_(kAfterHit);
        co_return;
    }
    // The tween is killed and not just left paused, because a popup that closes during the wait
    // plays bar_ again, which could run out into timeUp.
    if (platform::Image* bar = TimeBar.get()) {
        Tweens::kill(bar);
        bar->setFillAmount(0);
    }
    StoreBestScore();
    co_await platform::waitSeconds(kAfterHit);
    GameOver(true);
}

void MoleAttackControl::timeUp() {
    if (!TakeHeart()) {
        // The new bar comes before the deal, so that the Pause of a failed deal holds this bar and
        // not the spent one.
        TimeTurn();
        WordInit();
        return;
    }
    GameOver(false); // lost on the clock: no finish report
}

std::vector<GameObject*> MoleAttackControl::RightAnswerPath() const {
    GameObject* mole = moleWhere(true);
    return mole ? std::vector<GameObject*>{mole} : std::vector<GameObject*>{};
}

std::vector<GameObject*> MoleAttackControl::WrongAnswerPath() const {
    GameObject* mole = isGuide ? nullptr : moleWhere(false);
    return mole ? std::vector<GameObject*>{mole} : std::vector<GameObject*>{};
}

// Finds the first mole in play with the wanted spelling. The loop goes on after a match, because
// one missing or sinking mole makes the answer null. Moles beyond the level's count are not asked,
// so the hidden fifth does not block the early rounds.
GameObject* MoleAttackControl::moleWhere(bool wrong) const {
    // A round takes a hit once its moles are up and while no popup lies over the board.
    if (MoleCtrl::isSelected() || core::ShareClass::zhepanlShown()) return nullptr;
    GameObject* found = nullptr;
    for (std::size_t i = 0; i < MoleList.size() && int(i) < MoleRound::MoleCount(level); ++i) {
        MoleCtrl* mole = MoleList[i].get();
        if (!mole || !mole->isUp()) return nullptr;
        if (!found && mole->isWrong == wrong) found = &mole->gameObject();
    }
    return found;
}

// The level is kept, so the continued game goes on with the same bar time and mole count.
void MoleAttackControl::ReStart() {
    MiniGameCtrl::ReStart();
    TimeTurn();
    TimePlay();
    WordInit();
}

void MoleAttackControl::AddMole() {
    if (MoleList.size() <= kFifthMole || !MoleList[kFifthMole]) {
        platform::Log::warning("MoleAttackControl: the scene has no fifth mole to join");
        return;
    }
    GameObject& fifth = MoleList[kFifthMole]->gameObject();
    fifth.setActive(true);
    // The mole grows from nothing to 0.2, shakes there for 1.5 seconds, then springs to full size
    // while the other four move to their new places.
    fifth.transform().setLocalScale({0, 0, 0});
    const float s = kJoinStartScale;
    platform::SequenceRef join = Tweens::sequence();
    join->append(Tweens::scale(fifth, platform::Vec3{s, s, s}, kJoinScaleSeconds))
        .append(Tweens::shakeScale(fifth, kJoinShakeSeconds, {kJoinScaleShake, kJoinScaleShake, kJoinScaleShake},
                                   kJoinVibrato, kJoinRandomness))
        .join(Tweens::shakePosition(fifth, kJoinShakeSeconds, {kJoinPositionShake, kJoinPositionShake, kJoinPositionShake},
                                    kJoinVibrato, kJoinRandomness))
        .appendCallback([self = platform::Ref<MoleAttackControl>(this), mole = platform::Ref<GameObject>(&fifth)] {
            if (!self || !mole) return; // the scene has gone meanwhile
            seam::PlaySound_playsound(kJoinSound);
            Tweens::scale(*mole, 1.0f, kJoinScaleSeconds)->setEase(platform::Ease::OutBack);
            for (std::size_t i = 0; i < kFiveMolePlaces.size(); ++i) self->moveMole(int(i), kFiveMolePlaces[i]);
        });
}

void MoleAttackControl::moveMole(int index, platform::Vec2 to) {
    if (std::size_t(index) >= MoleList.size()) return;
    if (MoleCtrl* mole = MoleList[std::size_t(index)].get())
        Tweens::anchorMove(mole->gameObject(), to, kJoinScaleSeconds)->setEase(platform::Ease::OutBack);
}

} // namespace minigames
