/*
 * Turns a press on a board tile into a board change followed by a shrink. onPointerDown passes the
 * press to OnClick, which filters it, reports it to GameControl and locks the buttons of other
 * groups; when the shrink ends, shrinkAway unlocks them and deactivates the tile. Activating the
 * tile again runs onEnable, which pops it back in. Taps are held off by isScaled during scale
 * animations and by interact during blinks and flights. The type must be set before activation and
 * before InitLetter, since both choose size by it.
 */
#include "picturegame/Letter.hpp"

#include "core/AudioManager.hpp"
#include "core/GameCommon.hpp"
#include "picturegame/BoardLayout.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/PictureLevelRules.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/SpriteSource.hpp"

#include <algorithm>

namespace picturegame {
namespace {

using platform::Ref;
using platform::Vec3;

/// The buttons under a layout parent.
std::vector<Ref<platform::Button>> buttonsUnder(const platform::GameObject* parent) {
    std::vector<Ref<platform::Button>> found;
    if (!parent) return found;
    for (platform::Button* button : parent->getComponentsInChildren<platform::Button>(true)) found.emplace_back(button);
    return found;
}

bool paused() {
    const core::GameCommon* common = core::GameCommon::single().get();
    return common && common->pause;
}

// Takes a pointer to the clip member, so the clip is read only once a player is known to exist.
void playClip(platform::AudioClipRef core::AudioManager::*clip) {
    if (core::AudioManager* player = core::AudioManager::instance()) player->PlaySound(player->*clip);
}

} // namespace

void Letter::bind(platform::TypeBuilder<Letter>& t) {
    t.field("letter", &Letter::letter)
        .field("red", &Letter::red)
        .field("normal", &Letter::normal)
        .field("green", &Letter::green)
        .field("path", &Letter::path);
    t.method("OnClick", &Letter::OnClick).method("Normal", &Letter::Normal).method("SetGreen", &Letter::SetGreen);
}

void Letter::awake() {
    // Starting at zero scale keeps the tile invisible until a pop-in or a fly-in gives it a size.
    transform().setLocalScale({0, 0, 0});
    const GameControl* control = GameControl::instance();
    if (!control) return;
    // The groups are collected once, here; buttons placed under these parents later are not in
    // this tile's lists.
    btns_ = buttonsUnder(control->BtnsTrans.get());
    keys_ = buttonsUnder(control->KeysTrans.get());
    vals_ = buttonsUnder(control->valueTrans.get());
}

void Letter::onEnable() {
    // The flag is used up by one activation, which leaves the scale alone; the next activation
    // pops in normally.
    if (isFirstAwake) {
        isFirstAwake = false;
        return;
    }
    isScaled = false;
    float target = 1;
    if (type == kKey) {
        isClicked = false;
        transform().setSize(BoardLayout::kKeySize);
    } else if (type == kValue) {
        transform().setSize(BoardLayout::kSlotSize);
        target = BoardLayout::slotScale(BoardLayout::screenIsTall());
    } else {
        return;
    }
    transform().setLocalScale({0, 0, 0});
    isScaled = true;
    // The callback holds a Ref and tests it, because the tile may be destroyed before the tween
    // ends.
    Ref<Letter> self(this);
    platform::Tweens::scale(gameObject(), target, kPopSeconds)->setEase(platform::Ease::OutBack, 1.1f).onComplete([self] {
        if (self) self->isScaled = false;
    });
}

// The value changes even when no glyph is found, so the tile's letter can then differ from its
// picture. Set isHint before calling: it decides whether a slot gets the green look.
void Letter::InitLetter(char32_t letterValue) {
    const auto glyph = PictureLevelRules::glyphName(letterValue);
    if (!glyph) platform::Log::warning("Letter: no glyph for \"" + platform::Unicode::toUtf8(std::u32string(1, letterValue)) + "\"");
    else if (platform::Image* image = letter.get()) image->setSprite(platform::SpriteSource::get(path + std::string(*glyph)));
    value = letterValue;
    if (type == kKey) {
        setLook(normal);
        transform().setSize(BoardLayout::kKeySize);
    } else if (type == kValue) {
        setLook(isHint ? green : normal);
        transform().setSize(BoardLayout::kSlotLetterSize);
    } else {
        setLook(normal);
    }
}

void Letter::SetTransform() {
    transform().setLocalPosition(BoardLayout::keyPosition(keynum, BoardLayout::screenIsTall()));
    transform().setSize(BoardLayout::kKeySize);
}

void Letter::SetTransform(float xpadding, float ypadding, int, const std::vector<std::string>& phase, int) {
    // Tall screens widen the caller's spacing for slots, so paddings of 10 and 10 become 15 and
    // 18.
    if (type == kValue && BoardLayout::screenIsTall()) {
        xpadding += 5;
        ypadding += 8;
    }
    transform().setLocalPosition(BoardLayout::slotPosition(valuenum, phase, xpadding, ypadding));
    transform().setSize(BoardLayout::kSlotSize);
}

// A tile without a button of its own counts as tappable.
bool Letter::tappable() const {
    const platform::Button* own = getComponent<platform::Button>();
    return !own || own->interactable();
}

void Letter::onPointerDown(platform::PointerEventData&) {
    const GameControl* control = GameControl::instance();
    if (type != kKey || (control && control->count < control->leng)) OnClick();
}

void Letter::OnClick() {
    GameControl* control = GameControl::instance();
    if (!interact || paused() || isScaled || !tappable() || !control) return;
    // Room is tested again here because OnClick is also bound by name and can run without
    // onPointerDown.
    if (type == kKey && control->count < control->leng) {
        playClip(&core::AudioManager::ins);
        // The board is told before the shrink starts, while the tile is still active and its value
        // and keynum are in place.
        control->OnKeyBtnClick(value, keynum);
        isClicked = true;
        lockOthers(vals_);
        shrinkAway(false);
    } else if (type == kValue && !isHint) {
        control->OnValueBtnClick(keynum, valuenum);
        lockOthers(keys_);
        lockOthers(btns_);
        shrinkAway(true);
    }
}

void Letter::lockOthers(const std::vector<Ref<platform::Button>>& group) {
    for (const Ref<platform::Button>& button : group)
        if (button) button->setInteractable(false);
}

// Switches on all three groups whatever their earlier state, so the first shrink to finish also
// ends locks set by another tile.
void Letter::unlockAll() {
    for (const auto* group : {&btns_, &keys_, &vals_})
        for (const Ref<platform::Button>& button : *group)
            if (button) button->setInteractable(true);
}

void Letter::shrinkAway(bool slot) {
    // Set before the tween starts, so a second tap during the shrink is rejected by OnClick.
    isScaled = true;
    Ref<Letter> self(this);
    platform::Tweens::scale(gameObject(), 0.0f, kPopSeconds)->setEase(platform::Ease::InBack).onComplete([self, slot] {
        if (!self) return;
        self->unlockAll();
        self->isScaled = false;
        self->gameObject().setActive(false);
        if (slot) playClip(&core::AudioManager::outs);
    });
}

void Letter::setLook(const platform::SpriteRef& look) {
    if (platform::Image* image = getComponent<platform::Image>()) image->setSprite(look);
}

// Shows normal, last, normal, last with three waits of 0.2 seconds, about 0.6 seconds in all. The
// look is taken by value because the routine outlives the call that starts it. Stopping it midway
// leaves interact false, which Normal has to undo.
platform::Routine Letter::blink(platform::SpriteRef last, bool interactAfter) {
    interact = false;
    setLook(normal);
    co_await platform::waitSeconds(kBlinkStep);
    setLook(last);
    co_await platform::waitSeconds(kBlinkStep);
    setLook(normal);
    co_await platform::waitSeconds(kBlinkStep);
    setLook(last);
    if (interactAfter) interact = true;
}

void Letter::GreenBling() {
    // Two blinks would fight over the look and the interact flag, so the running one is stopped
    // first.
    stopRoutine(blink_);
    blinkGreen_ = true;
    blink_ = startRoutine(blink(green, false));
}

void Letter::RedBling() {
    if (isHint) return;
    stopRoutine(blink_);
    blinkGreen_ = false;
    blink_ = startRoutine(blink(red, true));
}

void Letter::Normal() {
    if (isHint) return;
    stopRoutine(blink_);
    // A red blink stopped midway would leave the tile locked, so taps are restored here; after a
    // green blink the lock is kept.
    if (!blinkGreen_) interact = true;
    setLook(normal);
}

void Letter::SetGreen() { setLook(green); }

// At t = 0 the result is exactly p0 and at t = 1 exactly p2.
Vec3 Letter::BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (t * u) + p2 * (t * t);
}

platform::Routine Letter::FlyInAnim(Vec3 startPos, Vec3 endPos) {
    interact = false;
    const float scale = BoardLayout::keyBackScale(BoardLayout::screenIsTall());
    transform().setLocalScale({scale, scale, scale});
    transform().setLocalPosition(startPos);
    const Vec3 control{endPos.x, startPos.y * 0.85f, 0};
    float t = 0;
    while (t < 1) {
        // The step grows with t, from a rate of 2 per second at the start to 4 near the end, so
        // the flight speeds up and takes roughly 0.35 seconds. The cap at 1 keeps the last step
        // from overshooting.
        t = std::min(1.0f, t + (2 * t + 2) * platform::Time::deltaTime());
        transform().setLocalPosition(BezierCurve(startPos, control, endPos, t));
        // The same curve unwinds the turn: 540 degrees at t = 0, 135 at t = 0.5 and 0 on landing.
        transform().setLocalEulerAngles(BezierCurve({0, 0, 540}, {}, {}, t));
        co_await platform::nextFrame();
    }
    transform().setLocalPosition(endPos);
    interact = true;
}

} // namespace picturegame
