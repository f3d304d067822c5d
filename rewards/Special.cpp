/*
 * Runs one offer button from a stored time. isSpecial reads the time left, shows or hides the
 * button and starts the countdown, which takes `time` down once a second, then hides the button
 * and lets go of the popup template. timerunflag keeps a second countdown from starting beside the
 * first, so a restart has to go through stopCountdown. The pulse follows the dim panel through
 * zhepanlEvent, while the gift box loops on its own.
 */
#include "rewards/Special.hpp"

#include "core/CounterSeams.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "platform/formats/DateFormat.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "rewards/Seams.hpp"
#include "rewards/shangcParent.hpp"

namespace rewards {
namespace {

using platform::GameObject;
using platform::Tweens;

/// Seconds of each half of the pulse.
constexpr float kPulseHalf = 0.5f;
/// The day's offer whose popup is the twenty-coin skin.
constexpr int kTwentyOfferId = 19;
/// Slow breaths of the gift box before each hop.
constexpr int kBreaths = 10;

/// The offer popup's template for today's offer.
std::string offerTemplate() { return core::chelue::buyid == kTwentyOfferId ? "SpesaleTwenty" : "Spesale"; }

/// Scales Y to `y` while X goes to `x`, both linear over `seconds`.
void appendSquash(platform::Sequence& loop, GameObject& box, float x, float y, float seconds) {
    platform::TweenRef height = Tweens::scaleY(box, y, seconds);
    platform::TweenRef width = Tweens::scaleX(box, x, seconds);
    height->setEase(platform::Ease::Linear);
    width->setEase(platform::Ease::Linear);
    loop.append(height).join(width);
}

} // namespace

void Special::bind(platform::TypeBuilder<Special>& t) {
    t.field("timeText", &Special::timeText)
        .field("Imagetran", &Special::Imagetran)
        .field("lizi", &Special::lizi)
        .field("BoxRect", &Special::BoxRect)
        .method("isSpecial", &Special::isSpecial)
        .method("btn", &Special::btn)
        .method("zhenpset", &Special::zhenpset);
}

void Special::start() {
    single() = this;
    isSpecial();
    // The handler captures this, so onDestroy has to remove it before the button is gone.
    core::ShareClass::zhepanlEvent.add(this, [this](bool shown) { zhenpset(shown); });
    startPulse();
    // The panel may already be up when the button starts, so its state is asked once. startPulse
    // must run first, or there would be no sequence to pause.
    zhenpset(core::ShareClass::zhepanlShown());
    startGiftBox();
}

void Special::onDestroy() {
    core::ShareClass::zhepanlEvent.remove(this);
    // Another button may have taken the static by now, so only the button's own entry is cleared.
    if (single().get() == this) single() = nullptr;
}

void Special::onApplicationPause(bool paused) {
    if (paused) return;
    // The time left is computed afresh from the stored start, not from where the countdown stood.
    stopCountdown();
    isSpecial();
}

void Special::isSpecial() {
    const bool firstCheck = !platform::Prefs::hasKey(shangcParent::kShortEndKey);
    if (firstCheck)
        platform::Prefs::setString(shangcParent::kShortEndKey, platform::DateFormat::sortable().format(platform::DateTime::now()));
    time = shangcParent::timeSecond();
    bool started = false;
    if (time == 0) {
        gameObject().setActive(false);
    } else if (!timerunflag) {
        gameObject().setActive(true);
        countdown_ = startRoutine(countdown());
        started = true;
    }
    // Comes after the hiding above, so a total of 0 shows the button even when the time left is 0.
    if (shangcParent::SpecialOfferTotalTime() == 0) {
        // The offer runs without a countdown: the button stays, its time does not show.
        gameObject().setActive(true);
        if (platform::Text* text = timeText.get()) text->gameObject().setActive(false);
    }
    // Goes on when the key was just written or a countdown began; a repeated refresh while one
    // runs queues nothing.
    if (!firstCheck && !started) return;
    // Remembered in case buyid changes while the countdown runs, which must release the same
    // template that was queued here.
    keptTemplate_ = offerTemplate();
    callSeam(seams().PreLoading_GlobalandTimeAdd, "PreLoading_GlobalandTimeAdd",
             "template \"" + keptTemplate_ + "\" not kept loaded", keptTemplate_);
}

platform::Routine Special::countdown() {
    timerunflag = true;
    // Writes before it subtracts: a `time` of 3 shows 3, 2 and 1 for a second each, then the text
    // is emptied.
    while (time > 0) {
        if (platform::Text* text = timeText.get()) text->setText(shangcParent::countdownText(time));
        --time;
        co_await platform::waitRealtime(1);
    }
    if (platform::Text* text = timeText.get()) text->setText("");
    pausePulse();
    timerunflag = false;
    callQuietly(seams().PreLoading_GlobalandTimeRemove, keptTemplate_);
    gameObject().setActive(false);
}

void Special::stopCountdown() {
    if (countdown_) stopRoutine(countdown_);
    countdown_ = {};
    timerunflag = false;
}

void Special::btn() {
    if (askSeam(core::counterSeams().KeyParent_swiping, false)) return;
    callSeam(seams().Spesale_open, "Spesale_open", "special-offer popup not opened", true);
}

void Special::zhenpset(bool flag) {
    if (GameObject* particles = lizi.get()) particles->setActive(!flag);
    if (flag) {
        pausePulse();
        return;
    }
    if (!sqe) return;
    // pausePulse left the image at the small scale, which is where the loop begins, so playing
    // from 0 avoids a jump.
    sqe->goTo(0);
    sqe->play();
}

void Special::startPulse() {
    GameObject* image = Imagetran.get();
    if (!image) return;
    image->transform().setLocalScale({vec1.x, vec1.y, 1});
    sqe = Tweens::sequence();
    sqe->append(Tweens::scale(*image, vec, kPulseHalf)).append(Tweens::scale(*image, {vec1.x, vec1.y, 1}, kPulseHalf));
    sqe->setLoops(-1);
}

void Special::pausePulse() {
    if (!sqe) return;
    sqe->pause();
    if (GameObject* image = Imagetran.get()) image->transform().setLocalScale({vec1.x, vec1.y, 1});
}

// One round lasts 12.15 seconds: ten breaths of 1 second, 0.35 for the squash, 0.4 for the hop,
// 0.4 for the landing and 1 of rest.
void Special::startGiftBox() {
    GameObject* box = BoxRect.get();
    if (!box) return;
    giftBox_ = Tweens::sequence();
    platform::Sequence& loop = *giftBox_;
    for (int i = 0; i < kBreaths; ++i) {
        appendSquash(loop, *box, 0.95f, 1.05f, 0.5f);
        appendSquash(loop, *box, 1, 1, 0.5f);
    }
    appendSquash(loop, *box, 1.05f, 0.9f, 0.15f);
    appendSquash(loop, *box, 1, 1, 0.2f);
    loop.append(Tweens::localMoveY(*box, 60, 0.2f)).append(Tweens::localMoveY(*box, 0, 0.2f));
    loop.append(Tweens::scaleY(*box, 0.9f, 0.1f)).join(Tweens::scaleX(*box, 1, 0.1f));
    for (const float y : {1.1f, 0.95f, 1.0f}) loop.append(Tweens::scaleY(*box, y, 0.1f));
    loop.appendInterval(1);
    loop.setLoops(-1);
}

} // namespace rewards
