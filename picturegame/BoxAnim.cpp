/*
 * Runs the chest as a chain of timed routines: one grows it and wobbles it until it is opened, the
 * next plays the frames and lifts the coin, and the last pays and puts the chest away. The
 * isActive flag lets a tap through, isopened ends the wobble, and ResetBox returns both, along
 * with the look and place, to the start. The payout travels through the static coincount, which
 * listeners set while onBoxOpened is raised, so that event has to come before the coins are read.
 */
#include "picturegame/BoxAnim.hpp"

#include "core/CoinPanel.hpp"
#include "core/GameCommon.hpp"
#include "core/StartGame.hpp"
#include "core/Wallet.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"

#include <exception>
#include <string>

namespace picturegame {
namespace {

using platform::Log;

constexpr platform::Color kOpaque{1, 1, 1, 1};
constexpr platform::Color kClear{1, 1, 1, 0};
constexpr float kWobbleGap = 1.0f;
constexpr float kCreditToEnd = 2.0f;
const platform::Vec3 kCoinRest{25, -55, 0};

core::GameCommon* common() { return core::GameCommon::single().get(); }

// Does nothing in a scene without a GameCommon; the home keeps its own escape flag, which CoinBox
// switches.
void setEscape(bool on) {
    if (core::GameCommon* shared = common()) shared->escape = on;
}

/// The scene's coin bar in front while the chest's coins fly: the mode's, else the home's.
void raiseCoinBar() {
    if (core::GameCommon* shared = common()) shared->ShowCoinPanel();
    else if (core::StartGame* home = core::StartGame::instance()) home->ShowCoinPanel();
}

/// The coin's own image, the second image below it and its text, in that order (any may be missing).
struct CoinParts {
    platform::Image* image = nullptr;
    platform::Image* second = nullptr;
    platform::Text* text = nullptr;
};

CoinParts coinParts(const platform::GameObject* coin) {
    CoinParts parts;
    if (!coin) return parts;
    parts.image = coin->getComponent<platform::Image>();
    const std::vector<platform::Image*> images = coin->getComponentsInChildren<platform::Image>(true);
    // Index 1 relies on the search listing the coin's own image first; with a single image there
    // is no second part.
    if (images.size() > 1) parts.second = images[1];
    parts.text = coin->getComponentInChildren<platform::Text>(true);
    return parts;
}

} // namespace

// The running state (smallPlace, isActive, isopened) is not declared here, as it is set by the
// code itself.
void BoxAnim::bind(platform::TypeBuilder<BoxAnim>& t) {
    t.field("dt", &BoxAnim::dt)
        .field("animSprite", &BoxAnim::animSprite)
        .field("boxImg", &BoxAnim::boxImg)
        .field("pts", &BoxAnim::pts)
        .field("smallScale", &BoxAnim::smallScale)
        .field("coin", &BoxAnim::coin);
    t.method("ShowBox", &BoxAnim::ShowBox).method("OnClickOpenedBox", &BoxAnim::OnClickOpenedBox);
}

// Taken before anything moves the chest, since ResetBox brings it back to this place.
void BoxAnim::awake() { smallPlace = transform().localPosition(); }

void BoxAnim::update() {
    // A tap anywhere opens the waiting chest, not only a tap on it.
    if (isActive && (platform::Input::anyKey() || platform::Input::touchCount() > 0 || platform::Input::getMouseButtonDown(0)))
        OpenBoxAndReturnTime();
}

// Routines and tweens are stopped before the reset; a grow still running would otherwise pull the
// chest away from its resting place again.
void BoxAnim::onDisable() {
    stopAllRoutines();
    platform::Tweens::kill(&gameObject());
    ResetBox(true);
}

void BoxAnim::ShowBox() {
    // The chest stays ready after paying: a later rewarded level in the same scene brings it up again.
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    startRoutine(showRoutine());
}

platform::Routine BoxAnim::showRoutine() {
    setEscape(false);
    // The tween may finish after the chest is gone, so its callback holds a Ref and tests it.
    platform::Ref<BoxAnim> self(this);
    platform::Tweens::scale(gameObject(), 1.0f, kShowSeconds)->setEase(platform::Ease::OutQuad).onComplete([self] {
        if (self && self->pts && !self->pts->isPlaying()) self->pts->play();
    });
    platform::Tweens::localMove(gameObject(), {0, 0, 0}, kShowSeconds)->setEase(platform::Ease::OutQuad);
    co_await platform::waitSeconds(kActiveAfter);
    // Set 0.01 s after the grow ends, so a tap during the growth does not open the chest.
    isActive = true;
    // The flag is looked at once per wobble, so the loop can sleep up to a second after the
    // opening before it ends.
    while (!isopened) {
        wobble();
        co_await platform::waitSeconds(kWobbleGap);
    }
}

void BoxAnim::wobble() {
    if (boxImg) platform::Tweens::shakeRotation(boxImg->gameObject(), 0.5f, {0, 0, 8}, 8);
}

float BoxAnim::OpenBoxAndReturnTime() {
    // Cleared at once, or update would start another opening on the next frame while the finger is
    // still down.
    isActive = false;
    startRoutine(openRoutine());
    // The time covers the frames alone: 8 frames at 0.1 s give 0.8, the moment the coin pops.
    return dt * float(animSprite.size());
}

void BoxAnim::OnClickOpenedBox() { OpenBoxAndReturnTime(); }

platform::Routine BoxAnim::openRoutine() {
    isopened = true;
    // Stops a shake still running, so that the opening frames are not rotated.
    if (boxImg) platform::Tweens::kill(&boxImg->gameObject());
    for (std::size_t frame = 0; frame < animSprite.size(); ++frame) {
        if (boxImg) boxImg->setSprite(animSprite[frame]);
        co_await platform::waitSeconds(dt);
    }
    popCoin();
    co_await platform::waitSeconds(kChestFadeAfter);
    if (boxImg) platform::Tweens::color(*boxImg, kClear, kFadeSeconds);
    if (pts) {
        pts->stop(true);
        for (platform::ParticleEffect* child : pts->gameObject().getComponentsInChildren<platform::ParticleEffect>(true)) child->stop(true);
    }
    // Counted from the pop, the coin begins to fade at 0.4 + 1.1 = 1.5 s, just after its rise and
    // fall of 1.4 s, and the payment follows at 1.7 s.
    co_await platform::waitSeconds(kCoinFadeAfter);
    fadeCoin();
    co_await platform::waitSeconds(kPayAfter);
    startRoutine(payRoutine());
}

void BoxAnim::popCoin() {
    if (!coin) return;
    coin->transform().setLocalScale({0, 0, 0});
    coin->setActive(true);
    platform::Tweens::scale(*coin, 1.0f, kCoinRiseSeconds)->setEase(platform::Ease::OutBack);
    platform::Ref<platform::GameObject> lifted(coin.get());
    const float y = coin->transform().localPosition().y;
    // The target is a local y, not a distance: from the resting -55 the coin rises to 65, and the
    // second move then takes it to -120.
    platform::Tweens::localMoveY(*coin, y + kCoinRise, kCoinRiseSeconds)->setEase(platform::Ease::InOutQuad).onComplete([lifted] {
        if (lifted) platform::Tweens::localMoveY(*lifted, -kCoinRise, kCoinRiseSeconds)->setEase(platform::Ease::InOutQuad);
    });
}

void BoxAnim::fadeCoin() {
    const CoinParts parts = coinParts(coin.get());
    if (parts.second) Log::info("BoxAnim: fading " + parts.second->gameObject().name());
    for (platform::Image* image : {parts.image, parts.second})
        if (image) platform::Tweens::color(*image, kClear, kFadeSeconds);
    if (parts.text) platform::Tweens::color(*parts.text, kClear, kFadeSeconds);
}

platform::Routine BoxAnim::payRoutine() {
    try {
        // Raised before coincount is read below, because the listeners fill it in. An exception
        // from one of them is logged and the payment still goes ahead.
        onBoxOpened().raise();
    } catch (const std::exception& error) {
        Log::error(std::string("BoxAnim: a listener of the opening failed: ") + error.what());
    }
    raiseCoinBar();
    const int coins = coincount();
    if (core::CoinPanel* panel = core::CoinPanel::single().get()) {
        panel->AddCoin(coin.get(), coins, nullptr, 0, false);
    } else {
        Log::error("BoxAnim: the scene has no coin panel; " + std::to_string(coins) + " coins are stored without the flight");
        // Without a panel the wallet is credited directly, so the player loses the flight but not
        // the coins.
        core::Wallet::gain(coins);
    }
    co_await platform::waitSeconds(kCreditToEnd);
    // Listeners hear of the end while the chest is still switched on; the reset comes last because
    // switching the object off stops its routines, this one included.
    onAnimEnd().raise();
    ResetBox(false);
}

void BoxAnim::ResetBox(bool show) {
    if (boxImg && !animSprite.empty()) boxImg->setSprite(animSprite.front());
    transform().setLocalScale(smallScale);
    transform().setLocalPosition(smallPlace);
    setEscape(true);
    isActive = false;
    isopened = false;
    if (coin) coin->transform().setLocalPosition(kCoinRest);
    // The colours faded by the opening are restored in this branch. ResetBox(false) gets there
    // too: switching the object off runs onDisable, which calls ResetBox(true), and that call does
    // not switch anything off again.
    if (show) {
        const CoinParts parts = coinParts(coin.get());
        for (platform::Image* image : {boxImg.get(), parts.second, parts.image})
            if (image) image->setColor(kOpaque);
        if (parts.text) parts.text->setColor(kOpaque);
    } else if (gameObject().activeSelf()) {
        gameObject().setActive(false);
    }
    if (coin) coin->setActive(false);
}

} // namespace picturegame
