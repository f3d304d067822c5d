/*
 * Runs the star popup from opening to answer. A tap stores the choice and redraws the stars; the
 * rate button then reads that choice and either shakes the window or records the answer and
 * closes. The close routine is shared by the button's answers and a plain close, so it also gives
 * the back key back.
 */
#include "core/Rate.hpp"

#include "core/AudioManager.hpp"
#include "core/GameCommon.hpp"
#include "core/PanelMask.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"

#include <cmath>
#include <numbers>

namespace core {
namespace {

using platform::Log;

/// A star this faint counts as off and pops when lit.
constexpr float kOffAlpha = 0.1f;

/// The picture game turns its back key off while the popup is shown.
void backKeyOn() {
    // Does nothing where no picture game is present.
    if (GameCommon* common = GameCommon::single().get()) common->escape = true;
}

} // namespace

void Rate::bind(platform::TypeBuilder<Rate>& t) {
    t.field("stars", &Rate::stars)
        .field("panel", &Rate::panel)
        .field("rate", &Rate::rate)
        .method("OnClickStar", &Rate::OnClickStar)
        .method("RatePoint", &Rate::RatePoint)
        .method("OnRateBtnClick", &Rate::OnRateBtnClick)
        .method("CloseRatePanel", &Rate::CloseRatePanel);
}

void Rate::rateInStore() {
    // Stored before the store page opens, so the answer is already recorded when the player leaves
    // the app.
    platform::Prefs::setInt(kAlreadyRateKey, 1);
    platform::Device::android().openStorePage(platform::Device::app().identifier());
}

void Rate::onEnable() {
    // Only the display is cleared; the chosen number keeps its value, so the rate button can act
    // without a tap.
    RatePoint(0);
    if (PanelMask* mask = PanelMask::instance()) mask->interact = false;
}

void Rate::OnClickStar(int n) {
    Log::info("rate : " + std::to_string(n));
    rate = n;
    RatePoint(n);
}

void Rate::RatePoint(int n) {
    for (int i = 0; i < int(stars.size()); ++i) {
        platform::Image* star = stars[std::size_t(i)].get();
        if (!star) continue;
        if (i >= n) {
            star->setColor({1, 1, 1, 0});
            star->transform().setLocalScale({1, 1, 1});
            continue;
        }
        // The alpha must be read before it is set to 1 below, or no star would pop. Going from 2
        // to 4 stars, the first two stay still and the next two grow from nothing.
        if (star->color().a < kOffAlpha) {
            star->transform().setLocalScale({0, 0, 0});
            platform::Tweens::scale(star->gameObject(), 1, kStarPopSeconds)->setEase(platform::Ease::OutBack);
        }
        star->setColor({1, 1, 1, 1});
    }
}

void Rate::OnRateBtnClick() {
    if (isBounce) return;
    if (rate == 0) {
        shake();
        return;
    }
    // Every value outside 1 to 4 takes the store branch, 0 having been handled above.
    if (rate >= 1 && rate <= 4) {
        platform::Prefs::setInt(kAlreadyRateKey, 1);
        Log::info("Do Not Rate");
    } else {
        Log::info("rate : " + std::to_string(rate));
        rateInStore();
        backKeyOn();
    }
    CloseRatePanel();
}

void Rate::shake() {
    // Blocks the rate button for the length of the shake, so a second shake can't take a swung
    // position as the window's rest position.
    isBounce = true;
    if (panel) startRoutine(swing(panel));
    platform::Ref<Rate> self(this);
    // The timer can outlast the popup, hence the check of the reference before the flag is
    // cleared.
    platform::Tweens::delayedCall(kShakeSeconds, [self] {
        if (self) self->isBounce = false;
    });
}

platform::Routine Rate::swing(platform::Ref<platform::GameObject> window) {
    const platform::Vec3 rest = window->transform().localPosition();
    for (float t = 0; t < kShakeSeconds; t += platform::Time::deltaTime()) {
        // Checked again after each wait, since the window may be destroyed between frames.
        if (!window) co_return;
        // One half wave lasts 0.05 seconds: the offset is +5 at 0.025, 0 at 0.05 and -5 at 0.075,
        // so 0.2 seconds hold four half waves.
        const float x = rest.x + std::sin(t * std::numbers::pi_v<float> / kSwingSeconds) * kShakeUnits;
        window->transform().setLocalPosition({x, rest.y, rest.z});
        co_await platform::nextFrame();
    }
    // Frames rarely land exactly on a zero offset, so the rest position is put back explicitly.
    if (window) window->transform().setLocalPosition(rest);
}

void Rate::CloseRatePanel() {
    AudioManager::Click();
    // The close button comes straight here, so the back key is restored in this place too; doing
    // it twice changes nothing.
    backKeyOn();
    // The copy of the template is the popup's parent; the window is only its content.
    platform::GameObject& copy = gameObject().parent() ? *gameObject().parent() : gameObject();
    PanelMask::closeThrough(copy, false, true);
}

} // namespace core
