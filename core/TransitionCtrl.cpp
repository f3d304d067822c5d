/*
 * Covers the screen with four corner pieces and an emblem around a scene change. At start the open
 * corner positions are recorded and the closed ones derived from them, so closing or opening
 * before then would use zero positions. Gather and Separat tween between the two sets, with state
 * deciding whether a call is ignored. The object survives scene loads, so the curtain closed in
 * one scene can be opened in the next. ChangeState and InitState move the corners without tweens.
 */
#include "core/TransitionCtrl.hpp"

#include "core/PreLoading.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Screen.hpp"

#include <algorithm>

namespace core {

using platform::GameObject;
using platform::Tweens;

// Without a curtain the scene still loads after the same delay. That delay of 1.5 s outlasts the
// closing: corners take 0.5 s, the emblem 0.35 + 0.35 + 0.15 = 0.85 s. The name is captured by
// value because the call runs after this function has returned.
void TransitionCtrl::changeScene(const std::string& scene) {
    if (TransitionCtrl* curtain = instance()) curtain->Gather();
    Tweens::delayedCall(LoadDelay, [scene] { PreLoading::instance()->loadScene(scene); });
}

using platform::Vec2;
using platform::Vec3;

namespace {

/// How much wider than 9:16 portrait the screen is (1 on a 9:16 portrait screen).
float portraitStretch() {
    // A 1080x1920 screen gives 1, 1536x2048 gives 1.7777778 / 1.3333 = 1.333, and a taller
    // 1080x2340 about 0.82, which scaleFactor raises to 1.
    const float heightOverWidth = float(platform::Screen::height()) / float(platform::Screen::width());
    return 1.7777778f / heightOverWidth;
}

} // namespace

float TransitionCtrl::scaleFactor() { return std::max(portraitStretch(), 1.0f); }

void TransitionCtrl::bind(platform::TypeBuilder<TransitionCtrl>& t) {
    t.field("rightDown", &TransitionCtrl::rightDown)
        .field("leftDown", &TransitionCtrl::leftDown)
        .field("rightUp", &TransitionCtrl::rightUp)
        .field("leftUp", &TransitionCtrl::leftUp)
        .field("centre", &TransitionCtrl::centre)
        .field("centreImg", &TransitionCtrl::centreImg)
        .field("offset3", &TransitionCtrl::offset3)
        .field("offset2", &TransitionCtrl::offset2)
        .method("Gather", &TransitionCtrl::Gather)
        .method("Separat", &TransitionCtrl::Separat)
        .method("ChangeState", &TransitionCtrl::ChangeState)
        .method("InitState", &TransitionCtrl::InitState);
}

std::array<GameObject*, TransitionCtrl::kCorners> TransitionCtrl::corners_() const {
    // The order must match offset2, offset3 and the position arrays, and leftUp must stay last
    // because moveCorners_ reports that piece's tween.
    return {rightDown.get(), leftDown.get(), rightUp.get(), leftUp.get()};
}

void TransitionCtrl::start() {
    statics().instance = this;
    state = false;
    const float s = scaleFactor();
    // The scale is applied before the corner positions are read, so the recorded open positions
    // already belong to the scaled curtain.
    transform().setLocalScale({s, s, 1});
    const auto corners = corners_();
    for (int i = 0; i < kCorners; ++i) {
        // Scaled in place, so this must run only once per object. With s = 1.5 an offset of (2,
        // -4) becomes (3, -6).
        offset2[i] = offset2[i] * s;
        if (!corners[i]) {
            platform::Log::warning("TransitionCtrl: corner piece " + std::to_string(i) + " is missing; it stays put");
            continue;
        }
        separatePos[i] = corners[i]->transform().position().xy();
        gatherPos[i] = separatePos[i] + offset2[i];
    }
    platform::dontDestroyOnLoad(&gameObject());
}

platform::TweenRef TransitionCtrl::moveCorners_(const std::array<Vec2, kCorners>& to, float delay) {
    const auto corners = corners_();
    platform::TweenRef last;
    for (int i = 0; i < kCorners; ++i) {
        if (!corners[i]) continue;
        // A move still running from the other direction would fight this one.
        Tweens::kill(corners[i]);
        // The targets are two-dimensional; each piece keeps its own depth.
        const float z = corners[i]->transform().position().z;
        last = Tweens::move(*corners[i], {to[i].x, to[i].y, z}, delay0);
        last->setDelay(delay);
    }
    // Callers wait on leftUp only. When it is missing they get null, not the tween of another
    // corner.
    return corners[kCorners - 1] ? last : nullptr;
}

void TransitionCtrl::emblemIn_() {
    GameObject* emblem = centre.get();
    if (!emblem) return;
    // The emblem and its picture are separate tween targets, so each is killed on its own before
    // new tweens start.
    Tweens::kill(emblem);
    if (platform::SpriteRenderer* img = centreImg.get()) {
        Tweens::kill(img);
        Tweens::fade(*img, 1.0f, delay1)->setDelay(delay1);
    }
    // Scale and tilt overshoot to 1.1 and -5 degrees, then settle at 1 and 0 in a second, shorter
    // tween.
    Tweens::scale(*emblem, 1.1f, delay1)->setDelay(delay1).onComplete([emblem] { Tweens::scale(*emblem, 1.0f, delay2); });
    Tweens::rotate(*emblem, Vec3{0, 0, -5}, delay1)->setDelay(delay1).onComplete([emblem] {
        Tweens::rotate(*emblem, Vec3{0, 0, 0}, delay2);
    });
}

void TransitionCtrl::emblemOut_() {
    GameObject* emblem = centre.get();
    if (!emblem) return;
    Tweens::kill(emblem);
    if (platform::SpriteRenderer* img = centreImg.get()) {
        Tweens::kill(img);
        Tweens::fade(*img, 0.0f, delay1);
    }
    Tweens::scale(*emblem, 0.8f, delay1);
    Tweens::rotate(*emblem, Vec3{0, 0, 10}, delay1);
}

void TransitionCtrl::Gather() {
    if (state) return;
    moveCorners_(gatherPos, 0);
    emblemIn_();
    // Set as soon as closing begins, so a second Gather during the animation is ignored.
    state = true;
    if (GameObject* input = GameObject::find("EventSystem")) input->setActive(false);
}

void TransitionCtrl::Separat() {
    if (!state) return;
    // Open once the last corner (leftUp) has arrived. Without that piece nothing would ever
    // arrive, so the curtain counts as open at once rather than blocking the back key for good.
    if (platform::TweenRef lastMove = moveCorners_(separatePos, delay2)) {
        // The curtain may be destroyed before the move ends, so the callback holds a reference it
        // can test. Until then, 0.15 + 0.5 = 0.65 s, state stays true and Gather is ignored.
        platform::Ref<TransitionCtrl> self(this);
        lastMove->onComplete([self] {
            if (TransitionCtrl* curtain = self.get()) curtain->state = false;
        });
    } else {
        state = false;
    }
    emblemOut_();
}

void TransitionCtrl::ChangeState() {
    const float a = portraitStretch();
    // Offsets are added when open and subtracted when closed, so two calls on an unchanged screen
    // bring the corners back to where they were.
    const float sign = state ? -1.0f : 1.0f;
    const auto corners = corners_();
    for (int i = 0; i < kCorners; ++i) {
        if (!corners[i]) continue;
        Tweens::kill(corners[i]);
        platform::RectTransform& t = corners[i]->transform();
        t.setPosition(t.position() + offset3[i] * (a * sign));
    }
    state = !state;
}

void TransitionCtrl::InitState() {
    transform().setLocalScale({1, 1, 1});
    const auto corners = corners_();
    for (int i = 0; i < kCorners; ++i) {
        if (!corners[i]) continue;
        // A running move would otherwise carry the corner away from the position set here.
        Tweens::kill(corners[i]);
        platform::RectTransform& t = corners[i]->transform();
        t.setPosition({separatePos[i].x, separatePos[i].y, t.position().z});
    }
    state = false;
}

} // namespace core
