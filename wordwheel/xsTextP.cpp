/*
 * Moves letter objects through a cycle: get() takes one from the pool or makes it, now holds it
 * while the word is spelled, and a flight returns it to the pool. zhenque() and Eword() both
 * prepare the letters with moveRedy(), start one staggered flight per letter and then empty now,
 * which leaves the routines in charge of them. Sparkles have a pool of their own and follow the
 * same pattern. cuowu() leaves the letters in place and shakes the strip instead; its sequence is
 * kept in shake_ so that a newer word can stop it.
 */
#include "wordwheel/xsTextP.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/BonusRewardManager.hpp"
#include "wordwheel/Seams.hpp"

#include <algorithm>

namespace wordwheel {

using platform::GameObject;
using platform::Ref;
using platform::Tweens;
using platform::Vec3;

namespace {
/// Sound of a wrong word.
constexpr int kWrongSound = 7;
/// How far the strip swings either side during the shake, and the seconds of one swing.
constexpr float kShakeOffset = 10.0f;
constexpr float kShakeSwing = 0.1f;
/// Sparkles of one bonus word; the first waits kSparkleLead, each next kSparkleStagger more.
constexpr int kSparkles = 3;
constexpr double kSparkleLead = 0.3;
constexpr double kSparkleStagger = 0.2;
/// The sparkle's growth and fade, both over kSparkleSeconds.
constexpr float kSparkleSeconds = 0.6f;
constexpr float kSparkleScale = 2.0f;
constexpr float kSparkleAlpha = 0.2f;
/// Where a new sparkle sits on the bonus button.
constexpr platform::Vec2 kSparkleSpot{-1.5f, 19.7f};
} // namespace

void xsTextP::bind(platform::TypeBuilder<xsTextP>& t) {
    t.field("lettermodel", &xsTextP::lettermodel)
        .field("xingmodel", &xsTextP::xingmodel)
        .field("xingspr", &xsTextP::xingspr)
        .field("rect", &xsTextP::rect)
        .field("Ewposition", &xsTextP::Ewposition)
        .field("now", &xsTextP::now)
        .field("beiy", &xsTextP::beiy)
        .field("xingby", &xsTextP::xingby)
        .field("lp", &xsTextP::lp)
        .field("istheme", &xsTextP::istheme)
        .method("moveRedy", &xsTextP::moveRedy)
        .method("gengxingtext", &xsTextP::gengxingtext)
        .method("Texttest", &xsTextP::Texttest)
        .method("Eword", &xsTextP::Eword)
        .method("cuowu", &xsTextP::cuowu);
}

void xsTextP::moveRedy() {}

void xsTextP::gengxingtext() {}

void xsTextP::Texttest(const std::string&) {}

void xsTextP::start() {
    if (!rect) platform::Log::warning("xsTextP on " + gameObject().name() + ": no strip set; the strip is its own object");
    lp = rectObject_().transform().localPosition();
}

GameObject& xsTextP::rectObject_() {
    GameObject* strip = rect.get();
    return strip ? *strip : gameObject();
}

// Takes the oldest pooled letter first. The caller has to add the result to now, since a letter in
// neither list would not be found again.
GameObject* xsTextP::get() {
    // Letters destroyed with their parent while pooled are dropped instead of handed out.
    std::erase_if(beiy, [](const Ref<GameObject>& pooled) { return !pooled; });
    GameObject* parent = istheme ? &rectObject_() : &gameObject();
    GameObject* letter = nullptr;
    if (!beiy.empty()) {
        letter = beiy.front().get();
        beiy.erase(beiy.begin());
        letter->setActive(true);
        // A pooled letter may still hang under the bonus button or wherever its last flight left
        // it, so its parent is set anew.
        letter->setParent(parent);
    } else if (lettermodel) {
        letter = platform::instantiate(*lettermodel, parent);
        if (letter) letter->transform().setLocalPosition({0, 0, 0});
    }
    if (!letter) {
        platform::Log::warning("xsTextP on " + gameObject().name() + ": no letter template; no letter made");
        return nullptr;
    }
    // A flight leaves the letter at its end scale, for instance 0.5 after a bonus word.
    letter->transform().setLocalScale({1, 1, 1});
    return letter;
}

void xsTextP::poolLetter_(GameObject& letter) {
    letter.setActive(false);
    beiy.emplace_back(&letter);
}

// n is both the index into now and the letter's place in the stagger, so this must run before now
// is cleared.
void xsTextP::flyAway_(int n, Vec3 target, float endScale) {
    GameObject* letter = now[std::size_t(n)].get();
    if (!letter) return;
    // An inactive strip runs no routines: the letter goes straight back to the pool.
    if (!startRoutine(letterFlight_(letter, n, target, endScale))) poolLetter_(*letter);
}

// The letter is held as a Ref and looked up again after each wait, because it can be destroyed
// while the routine sleeps.
platform::Routine xsTextP::letterFlight_(Ref<GameObject> letter, int n, Vec3 target, float endScale) {
    // Letter 0 starts on the next frame, letter 3 after 0.15 seconds.
    if (n == 0) co_await platform::nextFrame();
    else co_await platform::waitSeconds(n * double(kFlightStagger));
    if (GameObject* flying = letter.get()) {
        Tweens::move(*flying, target, kFlightSeconds);
        Tweens::scale(*flying, endScale, kFlightSeconds);
    }
    co_await platform::waitSeconds(kFlightSeconds);
    if (GameObject* landed = letter.get()) {
        // The tweens may have one frame left; finish them so a reused letter is not pulled away.
        Tweens::kill(landed, true);
        poolLetter_(*landed);
    }
}

void xsTextP::zhenque(const std::vector<Vec3>& position, float vSize) {
    moveRedy();
    // A vSize of 150 gives an end scale of 1.2, and 50 gives 0.4.
    const float endScale = vSize / 100.0f * 0.8f;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (i < position.size()) {
            flyAway_(int(i), position[i], endScale);
        } else if (GameObject* stray = now[i].get()) {
            // More letters than cells would index past the targets; the extra letter just leaves.
            platform::Log::warning("xsTextP on " + gameObject().name() + ": no cell for letter " + std::to_string(i) +
                                   " of the accepted word");
            poolLetter_(*stray);
        }
    }
    // The flights keep their own references. Letters left in now would be pooled by the next word
    // while still in the air.
    now.clear();
}

void xsTextP::Eword() {
    if (!core::ShareClass::isDayGame) BonusRewardManager::AddFoundBonus();
    moveRedy();
    GameObject* button = Ewposition.get();
    if (!button) {
        platform::Log::warning("xsTextP on " + gameObject().name() + ": no bonus button; the letters leave unseen");
        for (const Ref<GameObject>& held : now)
            if (GameObject* letter = held.get()) poolLetter_(*letter);
        now.clear();
        return;
    }
    const Vec3 target = button->transform().position();
    for (std::size_t i = 0; i < now.size(); ++i) {
        // Goes after moveRedy(), which may have set another parent; a letter bound for the button
        // has to end up under it.
        if (GameObject* letter = now[i].get()) letter->setParent(button, true);
        flyAway_(int(i), target, kBonusLetterScale);
    }
    // The sparkles run on their own routines and do not wait for the letters to land.
    for (int i = 0; i < kSparkles; ++i) startRoutine(sparkle_(i));
    now.clear();
}

platform::Image* xsTextP::takeSparkle_() {
    std::erase_if(xingby, [](const Ref<platform::Image>& pooled) { return !pooled; });
    // A new sparkle is not pooled here; it joins xingby when its sparkle_() run ends. The pool
    // therefore grows only when more sparkles are wanted at once than it holds.
    if (xingby.empty()) return makeSparkle_();
    platform::Image* sparkle = xingby.front().get();
    xingby.erase(xingby.begin());
    sparkle->gameObject().setActive(true);
    return sparkle;
}

platform::Image* xsTextP::makeSparkle_() {
    GameObject* made = xingmodel ? platform::instantiate(*xingmodel, Ewposition.get()) : nullptr;
    platform::Image* sparkle = made ? made->getComponent<platform::Image>() : nullptr;
    if (!sparkle) {
        platform::Log::warning("xsTextP on " + gameObject().name() + ": no sparkle template with an image; no sparkle");
        // An object without an image could never be pooled, so it is removed rather than left
        // under the button.
        if (made) platform::destroyImmediate(made);
        return nullptr;
    }
    made->transform().setLocalScale({1, 1, 1});
    made->transform().setAnchoredPosition(kSparkleSpot);
    if (platform::Image* picture = xingspr.get()) sparkle->setSprite(picture->sprite());
    return sparkle;
}

// Takes a sparkle, lets it grow and fade, then restores its scale, colour and hidden state,
// because takeSparkle_() only shows a pooled sparkle again and resets nothing.
platform::Routine xsTextP::sparkle_(int i) {
    const Ref<platform::Image> sparkle = takeSparkle_();
    // The three sparkles begin to grow after 0.3, 0.5 and 0.7 seconds.
    co_await platform::waitSeconds(i * kSparkleStagger + kSparkleLead);
    if (platform::Image* shining = sparkle.get()) {
        Tweens::scale(shining->gameObject(), kSparkleScale, kSparkleSeconds);
        Tweens::fade(*shining, kSparkleAlpha, kSparkleSeconds);
    }
    co_await platform::waitSeconds(kSparkleSeconds);
    platform::Image* done = sparkle.get();
    if (!done) co_return;
    // Stop the growth and fade first: their last frame would undo the reset.
    Tweens::kill(&done->gameObject());
    // The fade was started on the image and the growth on its object, so each target needs its own
    // kill.
    Tweens::kill(done);
    done->gameObject().transform().setLocalScale({1, 1, 1});
    done->setColor(platform::Color{1, 1, 1, 1});
    done->gameObject().setActive(false);
    xingby.push_back(sparkle);
}

void xsTextP::stopShake_() {
    if (!shake_) return;
    shake_->kill();
    shake_.reset();
    // A shake cut short can leave the strip up to kShakeOffset off to one side, so it is put back
    // by hand.
    rectObject_().transform().setAnchoredPosition({0, 0});
}

void xsTextP::cuowu() {
    seam::playsound(kWrongSound);
    core::ShareClass::PlayCombo = 0;
    core::ShareClass::isComboing = false;
    // A second wrong word during a shake starts over from the home place instead of running two
    // sequences on one strip.
    stopShake_();
    GameObject& strip = rectObject_();
    platform::SequenceRef shake = Tweens::sequence();
    shake_ = shake;
    shake->append(Tweens::localMoveX(strip, -kShakeOffset, kShakeSwing));
    shake->append(Tweens::localMoveX(strip, kShakeOffset, kShakeSwing));
    // Yoyo plays the second pass of the two swings backwards.
    shake->setLoops(2, platform::LoopType::Yoyo);
    // The callback holds Refs and not plain pointers, since the strip or this component may be
    // gone when the shake ends. str keeps the wrong word until then.
    shake->onComplete([self = Ref<xsTextP>(this), shaken = Ref<GameObject>(&strip)] {
        if (GameObject* home = shaken.get()) {
            home->transform().setAnchoredPosition({0, 0});
            home->setActive(false);
        }
        if (xsTextP* preview = self.get()) preview->str.reset();
    });
}

} // namespace wordwheel
